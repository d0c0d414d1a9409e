/*
 * Turns the reset screen's two steps into service calls and each reply into exactly one call on
 * the screen. The first step asks for a code and, on success, hands the server's challenge to
 * onShowOtp. The second posts the code, the new password and the challenge's key. Both replies
 * first lock the weakly held screen and are dropped once it is gone.
 */
#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordPresenter.hpp"

#include "Quelvo/API/Service/LoginService.hpp"

#include <nlohmann/json.hpp>

namespace quelvo {

void ForgotPasswordPresenter::requestResetPassword(const std::string& with) {
    LoginService::requestResetPassword(
        with, [view = view](std::optional<bool> success, std::optional<ResponseOTP> challenge) {
            auto screen = view.lock();
            if (!screen) return;
            // An absent success counts as failure: nullopt == true is false, so only a definite
            // true opens the code form, and the challenge is passed on even when it is empty.
            if (success == true) return screen->onShowOtp(challenge);
            screen->onCheckForgotPasswordFailed(challenge && challenge->Message ? *challenge->Message
                                                                                : "Vui lòng thực hiện lại");
        });
}

void ForgotPasswordPresenter::requestResetPasswordComplete(const std::string& with, const std::string& password,
                                                           const std::optional<ResponseOTP>& and_) {
    nlohmann::json body = {{"OTP", with},
                           {"RefKey", and_ && and_->RefKey ? *and_->RefKey : std::string()},
                           {"Password", password}};
    LoginService::requestPasswordComplete(
        body, [view = view](std::optional<bool> success, std::optional<std::string> text) {
            auto screen = view.lock();
            if (!screen) return;
            if (success == true) return screen->onChangePasswordSuccess();
            // No server text falls back to the general retry message, so the alert is never blank.
            screen->onCheckForgotPasswordFailed(text.value_or("Đã có lỗi xảy ra. Vui lòng thực hiện lại"));
        });
}

}  // namespace quelvo
