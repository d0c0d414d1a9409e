#pragma once

#include "Quelvo/ViewControllers/Authenticate/LoginPresenter.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

class CommonButton;
class InputView;

// The sign-in screen, for a customer whose record carries no token: phone number or e-mail and
// password, with links to sign-up and password reset. A sign-in is reported to the host with the
// customer record, and the screen gives its place on the stack to the tab container.
class LoginViewController : public AppNavigationVC, public LoginView {
public:
    LoginViewController() = default;
    explicit LoginViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    // Each built on first use.
    virtual const std::shared_ptr<ui::ImageView>& mainIconImageView();
    virtual const std::shared_ptr<ui::View>& contentLoginView();
    virtual const std::shared_ptr<InputView>& usernameTextfield();
    virtual const std::shared_ptr<InputView>& passwordTextfield();
    virtual const std::shared_ptr<ui::Label>& labelError();
    virtual const std::shared_ptr<CommonButton>& buttonLogin();
    virtual const std::shared_ptr<ui::Button>& buttonClose();
    virtual const std::shared_ptr<ui::Button>& buttonForgotPassword();
    virtual const std::shared_ptr<ui::Button>& buttonSignUp();
    // Made when the view loads.
    const std::shared_ptr<LoginPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;

    void onCheckLoginSuccess() override;
    void onCheckLoginFailed(const std::string& with) override;

private:
    void setupUI();
    void didTapLoginButton();
    void didTapClose();
    void didTapSignUp();
    void didTapForgotPassword();
    void showError(const std::string& message);

    std::shared_ptr<ui::ImageView> mainIconImageView_;
    std::shared_ptr<ui::View> contentLoginView_;
    std::shared_ptr<InputView> usernameTextfield_;
    std::shared_ptr<InputView> passwordTextfield_;
    std::shared_ptr<ui::Label> labelError_;
    std::shared_ptr<CommonButton> buttonLogin_;
    std::shared_ptr<ui::Button> buttonClose_;
    std::shared_ptr<ui::Button> buttonForgotPassword_;
    std::shared_ptr<ui::Button> buttonSignUp_;
    std::shared_ptr<LoginPresenter> presenter_;
};

}  // namespace quelvo
