#pragma once

#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordPresenter.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;
class InputView;
class TextField;

// Password reset in two steps on one screen: the phone number asks the server for a code; the
// screen then turns, in place, into the form for the code, the new password and its confirmation.
// A reset signs nobody in: its confirmation's OK goes back to the sign-in screen.
class ForgotPasswordViewController : public AppNavigationVC, public ForgotPasswordView {
public:
    ForgotPasswordViewController() = default;
    explicit ForgotPasswordViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    // Each built on first use.
    virtual const std::shared_ptr<ui::ImageView>& mainIconImageView();
    virtual const std::shared_ptr<ui::View>& contentLoginView();
    virtual const std::shared_ptr<InputView>& phoneTextfield();
    virtual const std::shared_ptr<ui::Label>& labelError();
    // "XÁC NHẬN": step 1's send.
    virtual const std::shared_ptr<CommonButton>& buttonLogin();
    virtual const std::shared_ptr<ui::StackView>& contentForgotStackView();
    virtual const std::shared_ptr<ui::StackView>& contentOTPForgotStackView();
    virtual const std::shared_ptr<ui::Button>& buttonLoginNow();
    virtual const std::shared_ptr<TextField>& otpTextfield();
    virtual const std::shared_ptr<TextField>& newPasswordTextfield();
    virtual const std::shared_ptr<TextField>& confirmPasswordTextfield();
    virtual const std::shared_ptr<ui::Button>& buttonReSend();
    // "CẬP NHẬT": enters the screen only with step 2.
    virtual const std::shared_ptr<CommonButton>& buttonUpdate();
    const std::shared_ptr<ForgotPasswordPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;

    void onShowOtp(const std::optional<ResponseOTP>& with) override;
    void onChangePasswordSuccess() override;
    void onCheckForgotPasswordFailed(const std::string& with) override;

private:
    void setupUI();
    void updateUIWithOTP();
    void handleInputField();
    void didTapLoginButton();
    void didTapLoginNow();
    void reSendOTP();
    void updatePassword();
    void showError(const std::string& message);

    std::shared_ptr<ui::ImageView> mainIconImageView_;
    std::shared_ptr<ui::View> contentLoginView_;
    std::shared_ptr<InputView> phoneTextfield_;
    std::shared_ptr<ui::Label> labelError_;
    std::shared_ptr<CommonButton> buttonLogin_;
    std::shared_ptr<ui::StackView> contentForgotStackView_;
    std::shared_ptr<ui::StackView> contentOTPForgotStackView_;
    std::shared_ptr<ui::Button> buttonLoginNow_;
    std::shared_ptr<TextField> otpTextfield_;
    std::shared_ptr<TextField> newPasswordTextfield_;
    std::shared_ptr<TextField> confirmPasswordTextfield_;
    std::shared_ptr<ui::Button> buttonReSend_;
    std::shared_ptr<CommonButton> buttonUpdate_;
    std::shared_ptr<ForgotPasswordPresenter> presenter_;
    // The challenge of the last code sent (a resend replaces it); its key goes with step 2.
    std::optional<ResponseOTP> OTPData;
};

}  // namespace quelvo
