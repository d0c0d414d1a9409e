/*
 * Instantiates the record coding template for OrderResponse in this translation unit.
 */
#include "Quelvo/Models/Order/OrderResponse.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::OrderResponse>;
