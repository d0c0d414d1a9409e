/*
 * Emits the record coding for search pages of ProductData in this unit.
 */
#include "Quelvo/API/ResponseSearchProduct.hpp"

#include "Quelvo/Models/Product/ProductData.hpp"
#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::ResponseSearchProduct<quelvo::ProductData>>;
