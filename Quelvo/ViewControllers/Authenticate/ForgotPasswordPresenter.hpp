#pragma once

#include "Quelvo/API/ResponseOTP.hpp"

#include <memory>
#include <optional>
#include <string>

namespace quelvo {

// What the password-reset presenter tells its screen.
class ForgotPasswordView {
public:
    virtual ~ForgotPasswordView() = default;
    // The server sent a code for the phone; the challenge may be absent.
    virtual void onShowOtp(const std::optional<ResponseOTP>& with) = 0;
    virtual void onChangePasswordSuccess() = 0;
    virtual void onCheckForgotPasswordFailed(const std::string& with) = 0;
};

class ForgotPasswordViewPresenter {
public:
    virtual ~ForgotPasswordViewPresenter() = default;
    // Step 1: a code for the phone number.
    virtual void requestResetPassword(const std::string& with) = 0;
    // Step 2: the code, the new password and the challenge the code answers.
    virtual void requestResetPasswordComplete(const std::string& with, const std::string& password,
                                              const std::optional<ResponseOTP>& and_) = 0;
};

// Holds its screen weakly, like the sign-in presenter.
class ForgotPasswordPresenter : public ForgotPasswordViewPresenter {
public:
    explicit ForgotPasswordPresenter(std::weak_ptr<ForgotPasswordView> view) : view(std::move(view)) {}

    std::weak_ptr<ForgotPasswordView> view;

    void requestResetPassword(const std::string& with) override;
    // Sends "OTP", "RefKey" (empty without a challenge) and "Password"; the confirmation stays here.
    void requestResetPasswordComplete(const std::string& with, const std::string& password,
                                      const std::optional<ResponseOTP>& and_) override;
};

}  // namespace quelvo
