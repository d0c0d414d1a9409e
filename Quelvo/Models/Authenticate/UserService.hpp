#pragma once

#include <optional>

#include "Quelvo/Models/Authenticate/UserData.hpp"

namespace quelvo {

// The session: the current customer and whether someone is signed in, in memory only.
class UserService {
public:
    static UserService& shared();
    // The one session: a copy would hold a customer the requests never see.
    UserService(const UserService&) = delete;
    UserService& operator=(const UserService&) = delete;

    bool isLoggedIn = false;

    // Replaces the held record whole and marks the session signed in.
    void setDataUser(const UserData& with);
    // A copy of the held record, or the empty record when none is held.
    UserData getDataUser() const;
    void removeDataUserService();

private:
    UserService() = default;
    std::optional<UserData> userData;
};

}  // namespace quelvo
