/*
 * Explicitly instantiates the platform's record coding for the sign-up body.
 */
#include "Quelvo/ViewControllers/Authenticate/SignUpParam.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::SignUpParam>;
