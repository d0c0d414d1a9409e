/*
 * Instantiates the record coding for AddressParam in this translation unit.
 */
#include "Quelvo/Models/Address/AddressParam.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::AddressParam>;
