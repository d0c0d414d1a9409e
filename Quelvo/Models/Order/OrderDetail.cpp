/*
 * Instantiates the record coding template for OrderDetail in this translation unit.
 */
#include "Quelvo/Models/Order/OrderDetail.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::OrderDetail>;
