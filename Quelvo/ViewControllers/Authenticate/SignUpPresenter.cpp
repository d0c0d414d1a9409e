/*
 * Sends the sign-up body, then asks the screen to open the code step or to show an error.
 */
#include "Quelvo/ViewControllers/Authenticate/SignUpPresenter.hpp"

#include "Quelvo/API/Service/LoginService.hpp"

namespace quelvo {

void SignUpPresenter::requestSignUp(const SignUpParam& with) {
    LoginService::requestSignUp(with, [view = view](std::optional<bool> success, std::optional<ResponseOTP> challenge) {
        auto screen = view.lock();
        if (!screen) return;
        // Only an explicit true opens the code step. False or no flag fails, preferring the
        // server's message over a fixed one.
        if (success == true) return screen->onShowOtp(challenge);
        screen->onCheckSignUpFailed(challenge && challenge->Message
                                        ? *challenge->Message
                                        : "Đăng ký thất bại. Quý khách vui lòng kiểm tra lại");
    });
}

}  // namespace quelvo
