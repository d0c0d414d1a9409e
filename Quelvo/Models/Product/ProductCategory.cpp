/*
 * Instantiates the record coding template for ProductCategory in this translation unit.
 */
#include "Quelvo/Models/Product/ProductCategory.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::ProductCategory>;
