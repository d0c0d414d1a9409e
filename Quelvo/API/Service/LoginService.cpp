/*
 * Runs the account requests: each builds its body or path, passes it to APIController::request
 * with the record type it expects, and turns the answer into a true or false completion with a
 * text or an OTP record. Sign-in checks the answer in three steps and stores the customer in
 * UserService only when all of them pass. Sign-up and the reset request both end in mapOTPAnswer.
 * Sign-up can fail before any request is sent; even then the completion runs later, on the main
 * loop.
 */
#include "Quelvo/API/Service/LoginService.hpp"

#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

namespace {

constexpr const char* wrongCredentials = "Tên đăng nhập hoặc mật khẩu không đúng";
constexpr const char* tryAgain = "Đã có lỗi xảy ra. Vui lòng thực hiện lại";

// Sign-up and reset answer the same way: an error carries the record that came with it, if any.
void mapOTPAnswer(std::optional<std::string> error, std::optional<ResponseOTP> value,
                  const LoginService::OTPCompletion& completion, const char* failText, const char* successText,
                  int failLine, int successLine, const char* funcName) {
    // A missing record counts as a failure even when no error text came with it.
    if (error || !value) {
        // The line numbers come from the caller, so the log names the caller's lambda rather than
        // this helper.
        Logger::log(failText + error.value_or(""), LogEvent::error, __FILE__, failLine, funcName);
        if (completion) completion(false, std::move(value));
        return;
    }
    Logger::log(successText + logDescription(*value), LogEvent::debug, __FILE__, successLine, funcName);
    if (completion) completion(true, std::move(value));
}

}  // namespace

void LoginService::requestLogin(const std::string& userName, const std::string& password,
                                TextCompletion completion) {
    static constexpr const char* funcName = "requestLogin(with:and:completion:)";
    // The password goes only into this body. The log lines below write the error text or the
    // decoded user, never the body.
    nlohmann::json body = {{"Username", userName}, {"Password", password}};
    APIController::request<UserData>(
        APIManager::login(), std::move(body),
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<UserData> user) {
            // A transport failure or an answer that does not decode shows the wrong-credentials
            // text, whatever the error said.
            if (error || !user) {
                Logger::log("request Login Fail with: " + error.value_or(""), LogEvent::error, __FILE__, __LINE__,
                            funcName);
                if (completion) completion(false, wrongCredentials);
                return;
            }
            // This check runs before the token check, so a refusal with a message shows that
            // message and not the generic text.
            if (user->isRequestErrorWith()) {
                // A refusal without words still needs something to show.
                if (completion) completion(false, user->getMessage().empty() ? wrongCredentials : user->getMessage());
                return;
            }
            // The three checks must all pass before the write below, so a failed attempt never
            // replaces the stored customer.
            if (user->getToken().empty()) {
                // Without a token nobody is signed in, whatever else the answer holds.
                Logger::log("request Login Fail with: " + logDescription(*user), LogEvent::error, __FILE__, __LINE__,
                            funcName);
                if (completion) completion(false, wrongCredentials);
                return;
            }
            UserService::shared().setDataUser(*user);
            Logger::log("request Login Succes with: " + logDescription(*user), LogEvent::debug, __FILE__, __LINE__,
                        funcName);
            // Success carries no text.
            if (completion) completion(true, std::nullopt);
        });
}

void LoginService::requestSignUp(const SignUpParam& param, OTPCompletion completion) {
    static constexpr const char* funcName = "requestSignUp(with:completion:)";
    // encodeToDictionary gives either the body or an error with a description.
    auto dictionary = encodeToDictionary(param);
    if (!dictionary) {
        // An empty body would be a different request from the one the customer filled in.
        Logger::log("requestSignUp Fail with: " + dictionary.error().description(), LogEvent::error, __FILE__,
                    __LINE__, funcName);
        if (completion) {
            // Still never synchronous: the caller hears back on a later turn, as for any request.
            dispatch::main().async([completion] { completion(false, std::nullopt); });
        }
        return;
    }
    Logger::log("requestSignUp Data Param: " + logDescription(dictionary.value()), LogEvent::debug, __FILE__,
                __LINE__, funcName);
    // The body is moved out of the result, so dictionary must not be read after this.
    APIController::request<ResponseOTP>(
        APIManager::signUp(), std::move(dictionary).value(),
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<ResponseOTP> value) {
            mapOTPAnswer(std::move(error), std::move(value), completion, "requestSignUp Fail with: ",
                         "requestSignUp Success with: ", __LINE__, __LINE__, funcName);
        });
}

void LoginService::requestResetPassword(const std::string& phone, OTPCompletion completion) {
    static constexpr const char* funcName = "requestResetPassword(with:completion:)";
    // The phone is part of the endpoint and no body is sent.
    APIController::request<ResponseOTP>(
        APIManager::resetPassword(phone), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<ResponseOTP> value) {
            mapOTPAnswer(std::move(error), std::move(value), completion, "requestResetPassword Fail with: ",
                         "requestResetPassword Success with: ", __LINE__, __LINE__, funcName);
        });
}

void LoginService::requestPasswordComplete(const nlohmann::json& body, TextCompletion completion) {
    static constexpr const char* funcName = "requestPasswordComplete(with:completion:)";
    // The body is logged exactly as the caller gave it, before it is sent.
    Logger::log("requestPasswordComplete with: " + logDescription(body), LogEvent::debug, __FILE__, __LINE__,
                funcName);
    APIController::request<std::string>(
        APIManager::resetPasswordComplete(), body,
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<std::string> text) {
            if (error || !text) {
                Logger::log("requestPasswordComplete Fail with: " + error.value_or(""), LogEvent::error, __FILE__,
                            __LINE__, funcName);
                // On failure the customer always sees the try-again text; the error is only
                // logged.
                if (completion) completion(false, tryAgain);
                return;
            }
            Logger::log("requestPasswordComplete Success with: " + *text, LogEvent::debug, __FILE__, __LINE__,
                        funcName);
            // On success the server's text goes to the caller unchanged.
            if (completion) completion(true, std::move(text));
        });
}

}  // namespace quelvo

// Explicit instantiations, so the coding of these records is compiled in this file.
template struct foundation::RecordCoding<quelvo::ResponseOTP>;
template struct foundation::RecordCoding<quelvo::SignUpParam>;
