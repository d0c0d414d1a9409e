/*
 * Instantiates the record coding template for StoreData in this translation unit.
 */
#include "Quelvo/Models/Store/StoreData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::StoreData>;
