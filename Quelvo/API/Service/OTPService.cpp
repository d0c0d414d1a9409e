/*
 * Sends the OTP code and its reference key in one request. Success passes the server's text on.
 * Failure passes any text that came with the error, or else a fixed try-again message.
 */
#include "Quelvo/API/Service/OTPService.hpp"

#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"

namespace quelvo {

void OTPService::requestVerify(const std::string& code, const std::string& refKey,
                               std::function<void(std::optional<bool>, std::optional<std::string>)> completion) {
    static constexpr const char* funcName = "requestVerify(with:and:completion:)";
    // The key names are the ones the server reads.
    nlohmann::json body = {{"OTP", code}, {"RefKey", refKey}};
    APIController::request<std::string>(
        APIManager::verifyCustomerOtp(), std::move(body),
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<std::string> text) {
            if (error || !text) {
                Logger::log("requestVerify Fail with: " + error.value_or(""), LogEvent::error, __FILE__, __LINE__,
                            funcName);
                // A text comes with an error only when a refused answer's body was a JSON string.
                if (completion) completion(false, text ? std::move(text) : "Đã có lỗi xảy ra. Quý khách vui lòng thử lại");
                return;
            }
            // The completion runs before the success log line is written.
            if (completion) completion(true, std::move(text));
            Logger::log("requestVerify Succes", LogEvent::debug, __FILE__, __LINE__, funcName);
        });
}

}  // namespace quelvo
