#pragma once

#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/ViewControllers/Authenticate/SexType.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpParam.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpPresenter.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "platform/ui/ScrollView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace foundation {
struct Notification;
}
namespace ui {
class Button;
class DatePicker;
class ImageView;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;
class InputView;
class SelectSexView;
struct WardDistrictData;

// The form on which a new customer makes an account: phone, family and given name, password,
// birthday (from a date wheel), e-mail, delivery area (from the area picker) and street, sex, and
// optionally the details of a VAT invoice. The form is checked in a fixed order and the first
// failed check shows in the red line; a passing form is sent, the code popup confirms the phone,
// and a congratulation's OK goes back to the sign-in screen. Nobody is signed in by it.
class SignUpViewController : public AppNavigationVC, public SignUpView, public ui::ScrollViewDelegate {
public:
    SignUpViewController() = default;
    explicit SignUpViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    // Each built on first use.
    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::ScrollView>& scrollView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::ImageView>& mainIconImageView();
    virtual const std::shared_ptr<ui::View>& contentSignUpView();
    virtual const std::shared_ptr<InputView>& phoneTextfield();
    // "Họ*": the family name, sent as FirstName.
    virtual const std::shared_ptr<InputView>& firstNameTextfield();
    // "Tên*": the given name, sent as LastName.
    virtual const std::shared_ptr<InputView>& lastNameTextfield();
    virtual const std::shared_ptr<InputView>& passwordTextfield();
    virtual const std::shared_ptr<InputView>& dobTextfield();
    // Shown in place of the birthday field's keyboard.
    virtual const std::shared_ptr<ui::DatePicker>& datePicker();
    virtual const std::shared_ptr<InputView>& emailTextfield();
    // Filled only by the area picker, which a tap on it opens.
    virtual const std::shared_ptr<InputView>& addressTextfield();
    virtual const std::shared_ptr<SelectSexView>& sexView();
    virtual const std::shared_ptr<ui::Label>& labelError();
    virtual const std::shared_ptr<CommonButton>& buttonSignUp();
    virtual const std::shared_ptr<ui::Button>& buttonLoginNow();
    virtual const std::shared_ptr<ui::Button>& buttonUsingVAT();
    virtual const std::shared_ptr<InputView>& companyNameTextfield();
    virtual const std::shared_ptr<InputView>& taxTextfield();
    virtual const std::shared_ptr<InputView>& emailTaxTextfield();
    virtual const std::shared_ptr<InputView>& companyAddressTextfield();
    const std::shared_ptr<SignUpPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;

    void onShowOtp(const std::optional<ResponseOTP>& with) override;
    void onCheckSignUpFailed(const std::string& with) override;

private:
    void setupUI();
    void handleSexView();
    void handleInputField();
    void didTapSignUpButton();
    void didTapLoginNow();
    void didGoToSelectAddress();
    void didTapVat();
    void didValueChangeDate();
    void addObsevers();
    void keybordwillshow(const foundation::Notification& notification);
    void keybordwillhide(const foundation::Notification& notification);
    void didTapView();
    // The picker's answer: the chosen ward's record and the street text.
    void didSelectArea(const std::optional<WardDistrictData>& ward, const std::optional<std::string>& street);
    // Shows or hides the four VAT fields and marks the VAT button.
    void setUsingVat(bool using_);
    void showError(const std::string& message);

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::ImageView> mainIconImageView_;
    std::shared_ptr<ui::View> contentSignUpView_;
    std::shared_ptr<InputView> phoneTextfield_;
    std::shared_ptr<InputView> firstNameTextfield_;
    std::shared_ptr<InputView> lastNameTextfield_;
    std::shared_ptr<InputView> passwordTextfield_;
    std::shared_ptr<InputView> dobTextfield_;
    std::shared_ptr<ui::DatePicker> datePicker_;
    std::shared_ptr<InputView> emailTextfield_;
    std::shared_ptr<InputView> addressTextfield_;
    std::shared_ptr<SelectSexView> sexView_;
    std::shared_ptr<ui::Label> labelError_;
    std::shared_ptr<CommonButton> buttonSignUp_;
    std::shared_ptr<ui::Button> buttonLoginNow_;
    std::shared_ptr<ui::Button> buttonUsingVAT_;
    std::shared_ptr<InputView> companyNameTextfield_;
    std::shared_ptr<InputView> taxTextfield_;
    std::shared_ptr<InputView> emailTaxTextfield_;
    std::shared_ptr<InputView> companyAddressTextfield_;
    std::shared_ptr<SignUpPresenter> presenter_;
    // The body: the area picker's answer and each attempt write into it.
    SignUpParam signUpParam;
    // The sex last chosen.
    SexType gender = SexType::unknow;
    bool isUsingVat = false;
};

}  // namespace quelvo
