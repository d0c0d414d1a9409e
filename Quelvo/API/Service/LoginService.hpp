#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpParam.hpp"

namespace quelvo {

// Sign-in, sign-up and the two steps of a password reset. Each completion (when given) runs once,
// on the main queue, always with true or false.
class LoginService {
public:
    LoginService() = delete;

    using TextCompletion = std::function<void(std::optional<bool>, std::optional<std::string>)>;
    using OTPCompletion = std::function<void(std::optional<bool>, std::optional<ResponseOTP>)>;

    // Success only for an answer carrying a token; the customer is then kept in the session.
    static void requestLogin(const std::string& userName, const std::string& password, TextCompletion completion);
    static void requestSignUp(const SignUpParam& param, OTPCompletion completion);
    static void requestResetPassword(const std::string& phone, OTPCompletion completion);
    static void requestPasswordComplete(const nlohmann::json& body, TextCompletion completion);
};

}  // namespace quelvo
