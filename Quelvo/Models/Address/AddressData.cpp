/*
 * Instantiates the record coding for AddressData in this translation unit.
 */
#include "Quelvo/Models/Address/AddressData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::AddressData>;
