/*
 * Instantiates the record coding for AreaProvinceData in this translation unit.
 */
#include "Quelvo/Models/Area/AreaProvinceData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::AreaProvinceData>;
