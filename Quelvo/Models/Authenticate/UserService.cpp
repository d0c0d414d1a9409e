/*
 * Keeps the one session in a function-local static created on first use. Setting a record and
 * removing it also set and clear isLoggedIn, so these two calls keep the flag in step with the
 * held record.
 */
#include "Quelvo/Models/Authenticate/UserService.hpp"

#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

UserService& UserService::shared() {
    static UserService instance;
    return instance;
}

void UserService::setDataUser(const UserData& with) {
    userData = with;
    isLoggedIn = true;
}

UserData UserService::getDataUser() const { return userData.value_or(UserData()); }

void UserService::removeDataUserService() {
    userData.reset();
    isLoggedIn = false;
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::UserData>;
