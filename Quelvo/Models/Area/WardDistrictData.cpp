/*
 * Instantiates the record coding for WardDistrictData in this translation unit.
 */
#include "Quelvo/Models/Area/WardDistrictData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::WardDistrictData>;
