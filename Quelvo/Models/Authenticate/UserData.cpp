/*
 * Instantiates the record coding for UserData in this translation unit.
 */
#include "Quelvo/Models/Authenticate/UserData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::UserData>;
