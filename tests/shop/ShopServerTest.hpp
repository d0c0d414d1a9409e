#pragma once

#include <optional>
#include <string>

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "tests/shop/ShopTestSupport.hpp"
#include "tests/support/TestServer.hpp"

namespace shoptest {

// A shop test against the test server, starting signed out with an empty cart, as every test starts.
class ShopServerTest : public testsupport::ServerTest {
protected:
    // Counts a completion's calls and keeps the last value.
    template <typename T>
    struct Calls {
        int count = 0;
        std::optional<T> last;
        void record(std::optional<T> value) {
            ++count;
            last = std::move(value);
        }
    };

    // A seeded customer (ID 101), signed in through the real sign-in request.
    bool signIn(const std::string& phone = "0901234567", const std::string& password = "Quelvo@123") {
        std::optional<bool> signedIn;
        quelvo::LoginService::requestLogin(phone, password,
                                           [&](std::optional<bool> ok, std::optional<std::string>) { signedIn = ok; });
        return waitFor([&] { return signedIn.has_value(); }) && signedIn == true;
    }

    // The last request the server saw on a path (without its query); an empty one when none.
    devserver::LoggedRequest lastRequest(const std::string& path) {
        auto log = server().requestLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->target.substr(0, it->target.find('?')) == path) return *it;
        return {};
    }

    int requestsTo(const std::string& path) {
        int count = 0;
        for (const auto& entry : server().requestLog())
            count += entry.target.substr(0, entry.target.find('?')) == path;
        return count;
    }
};

}  // namespace shoptest
