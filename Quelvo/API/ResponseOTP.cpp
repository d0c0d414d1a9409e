/*
 * Emits the record coding for ResponseOTP once, in this unit.
 */
#include "Quelvo/API/ResponseOTP.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::ResponseOTP>;
