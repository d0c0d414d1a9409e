/*
 * Emits the record coding for ResponseMessage once, in this unit.
 */
#include "Quelvo/API/ResponseMessage.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::ResponseMessage>;
