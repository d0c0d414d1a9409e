/*
 * Runs the two-step reset screen: a logo, title, subtitle and a card holding two groups, the phone
 * step and a hidden code step, each built on first use and laid out in setupUI. The phone is
 * checked and sent through the presenter made in viewDidLoad. onShowOtp stores the challenge and
 * queues updateUIWithOTP, which hides the phone group, reveals the code group and moves the error
 * line, the back link and the update button into place. updatePassword checks the three step-2
 * fields and sends them with the stored challenge; success shows an alert whose OK pops the
 * screen, and failures show an alert with the server's text.
 */
#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/TextField+PhoneNumber.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/AccountViews.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/UnicodeText.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// The white, bordered field of step 2.
std::shared_ptr<TextField> makeField(const char* placeholder, bool secure) {
    // Serves the code field (number pad, visible text) and both password fields (default keyboard,
    // hidden text); the card-coloured border and the rounded mask give all three the same frame.
    auto field = std::make_shared<TextField>();
    field->setPlaceholder(placeholder);
    field->setBackgroundColor(Colors::white());
    field->setFont(ui::Font::systemFont(15));
    field->layer().setCornerRadius(10);
    field->layer().setBorderWidth(0.5);
    field->layer().setBorderColor(Colors::mainColor());
    field->layer().setMasksToBounds(true);
    field->setKeyboardType(secure ? ui::KeyboardType::default_ : ui::KeyboardType::numberPad);
    field->setSecureTextEntry(secure);
    field->setPadding({0, widthRatio(10), 0, 0});
    return field;
}

// Vertical, centred and spaced by 10 height-ratio units; used for each step's group and for the
// outer form that stacks the two groups.
std::shared_ptr<ui::StackView> makeGroup(const std::vector<std::shared_ptr<ui::View>>& views) {
    auto stack = ui::StackView::make(views);
    stack->setAxis(ui::Axis::vertical);
    stack->setAlignment(ui::StackViewAlignment::center);
    stack->setDistribution(ui::StackViewDistribution::equalSpacing);
    stack->setSpacing(heightRatio(10));
    return stack;
}

}  // namespace

const std::shared_ptr<ui::ImageView>& ForgotPasswordViewController::mainIconImageView() {
    if (!mainIconImageView_) mainIconImageView_ = makeAccountLogo();
    return mainIconImageView_;
}

const std::shared_ptr<ui::View>& ForgotPasswordViewController::contentLoginView() {
    if (!contentLoginView_) contentLoginView_ = makeAccountCard();
    return contentLoginView_;
}

// The phone field offers a number pad; its length is cut on each edit by handleInputField.
const std::shared_ptr<InputView>& ForgotPasswordViewController::phoneTextfield() {
    if (!phoneTextfield_) {
        phoneTextfield_ = std::make_shared<InputView>();
        phoneTextfield_->setup("SDT");
        phoneTextfield_->textField()->setKeyboardType(ui::KeyboardType::numberPad);
    }
    return phoneTextfield_;
}

const std::shared_ptr<ui::Label>& ForgotPasswordViewController::labelError() {
    if (!labelError_) labelError_ = makeAccountErrorLabel();
    return labelError_;
}

// Its tap runs reSendOTP, the same method as the resend link in step 2, so a first send and a
// resend take one path.
const std::shared_ptr<CommonButton>& ForgotPasswordViewController::buttonLogin() {
    if (!buttonLogin_) {
        buttonLogin_ = std::make_shared<CommonButton>();
        buttonLogin_->setup(foundation::uppercased("XÁC NHẬN"), 5);
        buttonLogin_->didTap = weakAction(*this, &ForgotPasswordViewController::reSendOTP);
    }
    return buttonLogin_;
}

// The back link starts as the last row of step 1; updateUIWithOTP later moves it out below the
// card.
const std::shared_ptr<ui::StackView>& ForgotPasswordViewController::contentForgotStackView() {
    if (!contentForgotStackView_)
        contentForgotStackView_ = makeGroup({phoneTextfield(), labelError(), buttonLogin(), buttonLoginNow()});
    return contentForgotStackView_;
}

const std::shared_ptr<ui::StackView>& ForgotPasswordViewController::contentOTPForgotStackView() {
    if (!contentOTPForgotStackView_) {
        // The resend link sits in a 250-wide row with its top, trailing and bottom pinned, so it
        // rests at the row's trailing end above the password fields. The whole group starts
        // hidden, so only step 1 shows at first.
        auto resendRow = std::make_shared<ui::View>();
        resendRow->addSubview(buttonReSend());
        layout::make(buttonReSend(), [](layout::Maker& m) { m.top.trailing.bottom.equalToSuperview(); });
        setConstraintWidth(*resendRow, widthRatio(250));
        contentOTPForgotStackView_ =
            makeGroup({otpTextfield(), resendRow, newPasswordTextfield(), confirmPasswordTextfield()});
        contentOTPForgotStackView_->setHidden(true);
    }
    return contentOTPForgotStackView_;
}

const std::shared_ptr<ui::Button>& ForgotPasswordViewController::buttonLoginNow() {
    if (!buttonLoginNow_) {
        buttonLoginNow_ = makeAccountLink(loginNowTitle, Colors::authenticateColor());
        addTarget(*buttonLoginNow_, ui::ControlEvent::touchUpInside, *this,
                  &ForgotPasswordViewController::didTapLoginNow);
    }
    return buttonLoginNow_;
}

const std::shared_ptr<TextField>& ForgotPasswordViewController::otpTextfield() {
    if (!otpTextfield_) otpTextfield_ = makeField("Nhập mã OTP", false);
    return otpTextfield_;
}

const std::shared_ptr<TextField>& ForgotPasswordViewController::newPasswordTextfield() {
    if (!newPasswordTextfield_) newPasswordTextfield_ = makeField("Mật khẩu mới", true);
    return newPasswordTextfield_;
}

const std::shared_ptr<TextField>& ForgotPasswordViewController::confirmPasswordTextfield() {
    if (!confirmPasswordTextfield_) confirmPasswordTextfield_ = makeField("Xác nhận mật khẩu", true);
    return confirmPasswordTextfield_;
}

const std::shared_ptr<ui::Button>& ForgotPasswordViewController::buttonReSend() {
    if (!buttonReSend_) {
        // The resend link reads the phone field kept from step 1, so the same number is sent
        // again.
        buttonReSend_ = makeAccountLink("Gửi lại mã", Colors::authenticateColor());
        addTarget(*buttonReSend_, ui::ControlEvent::touchUpInside, *this, &ForgotPasswordViewController::reSendOTP);
    }
    return buttonReSend_;
}

// Built here but added to the view only in updateUIWithOTP; before the code arrives the button
// exists without a superview, which is the test updateUIWithOTP uses.
const std::shared_ptr<CommonButton>& ForgotPasswordViewController::buttonUpdate() {
    if (!buttonUpdate_) {
        buttonUpdate_ = makeAccountWhiteButton("CẬP NHẬT");
        buttonUpdate_->didTap = weakAction(*this, &ForgotPasswordViewController::updatePassword);
    }
    return buttonUpdate_;
}

void ForgotPasswordViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // The aliasing shared_ptr shares the controller's ownership but points at its
    // ForgotPasswordView base. The presenter keeps only a weak copy, so it never keeps the screen
    // alive. It is made before setupUI so the first tap already finds a presenter.
    presenter_ =
        std::make_shared<ForgotPasswordPresenter>(std::shared_ptr<ForgotPasswordView>(shared_from_this(), this));
    setupUI();
    handleInputField();
}

void ForgotPasswordViewController::setupUI() {
    // The header's title is cleared; the title and subtitle labels below carry the heading
    // instead.
    headerView()->setTitle("");
    auto title = makeAccountTitle(foundation::uppercased("Lấy lại mật khẩu"));
    auto subtitle = makeAccountSubtitle("Vui lòng nhập SĐT\nđể xác nhận lại mật khẩu");
    addSubviews(*view(), {mainIconImageView(), title, subtitle, contentLoginView()});
    // The logo starts NAV_BAR_HEIGHT below the top, then the title, subtitle and card follow at
    // 40, 30 and 30 height-ratio units.
    layout::make(mainIconImageView(), [](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.top.equalToSuperview().offset(NAV_BAR_HEIGHT);
        m.width.height.equalTo(widthRatio(120));
    });
    layout::make(title, [&](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(mainIconImageView()).bottom).offset(heightRatio(40));
        m.width.equalTo(widthRatio(300));
    });
    layout::make(subtitle, [&](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(30));
        m.width.equalTo(widthRatio(300));
    });
    layout::make(contentLoginView(), [&](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.width.equalTo(widthRatio(300));
        m.top.equalTo(layout::anchor(subtitle).bottom).offset(heightRatio(30));
    });

    auto form = makeGroup({contentForgotStackView(), contentOTPForgotStackView()});
    contentLoginView()->addSubview(form);
    // The form is pinned to the card's top, leading, trailing and bottom, so the card's height
    // follows the form's.
    layout::make(form, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(widthRatio(20));
        m.trailing.equalToSuperview().offset(-widthRatio(20));
        m.bottom.equalToSuperview().offset(-heightRatio(10));
    });
    // Fixed sizes for the arranged views: 250 by 40 for the fields, 250 wide for the error line
    // and 150 by 30 for the send button.
    setConstraintWidthAndHeight(*phoneTextfield(), widthRatio(250), heightRatio(40));
    setConstraintWidth(*labelError(), widthRatio(250));
    setConstraintWidthAndHeight(*buttonLogin(), widthRatio(150), heightRatio(30));
    for (const auto& field : {otpTextfield(), newPasswordTextfield(), confirmPasswordTextfield()})
        setConstraintWidthAndHeight(*field, widthRatio(250), heightRatio(40));
}

void ForgotPasswordViewController::handleInputField() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Captured weakly because the controller owns the field and the field keeps this closure; a
    // strong capture would keep both alive through each other.
    phoneTextfield()->didEditingChanged = [weak] {
        if (auto self = std::static_pointer_cast<ForgotPasswordViewController>(weak.lock()))
            limitPhoneNumberLength(*self->phoneTextfield()->textField());
    };
}

void ForgotPasswordViewController::showError(const std::string& message) {
    labelError()->setText(message);
    labelError()->setHidden(false);
}

// Step 1, and the resend of step 2: the phone field keeps the number that passed, hidden.
void ForgotPasswordViewController::didTapLoginButton() {
    auto phone = phoneTextfield()->textField()->text();
    // An absent text ends the tap with no message. When accountPhoneProblem gives a message, it
    // goes to the error line and nothing is sent.
    if (!phone) return;
    if (auto problem = accountPhoneProblem(*phone)) return showError(*problem);
    labelError()->setHidden(true);
    // The overlay is removed only by one of the three presenter callbacks, each of which calls
    // hideLoading first.
    showLoading();
    presenter_->requestResetPassword(*phone);
}

void ForgotPasswordViewController::reSendOTP() { didTapLoginButton(); }

void ForgotPasswordViewController::didTapLoginNow() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void ForgotPasswordViewController::updatePassword() {
    // The checks run in order, and the first failure wins. For example, code "123456", password
    // "abc" and confirmation "abd" pass every emptiness check and stop at the mismatch message.
    auto otp = otpTextfield()->text();
    auto password = newPasswordTextfield()->text();
    auto confirmation = confirmPasswordTextfield()->text();
    if (!otp || !password || !confirmation) return showError("Vui lòng nhập đầy đủ thông tin");
    if (otp->empty()) return showError("Vui lòng nhập mã OTP");
    if (password->empty()) return showError("Vui lòng nhập mật khẩu mới");
    if (confirmation->empty()) return showError("Vui lòng nhập lại mật khẩu mới");
    // A mistyped new password would otherwise become the password the customer does not know.
    if (*confirmation != *password) return showError("Mật khẩu xác nhận không khớp");
    labelError()->setHidden(true);
    showLoading();
    // OTPData is nullopt if the server sent no challenge; the presenter then sends an empty
    // RefKey.
    presenter_->requestResetPasswordComplete(*otp, *password, OTPData);
}

// On a later turn, after the overlay has gone and the challenge is kept.
void ForgotPasswordViewController::updateUIWithOTP() {
    auto self = std::static_pointer_cast<ForgotPasswordViewController>(shared_from_this());
    // The block captures a shared pointer, so the controller stays alive until the block runs even
    // if it is popped meanwhile.
    dispatch::main().async([self] {
        // Every code reply, first or resent, repeats this swap; setting the same hidden values
        // again changes nothing.
        self->contentForgotStackView()->setHidden(true);
        self->contentOTPForgotStackView()->setHidden(false);
        // A resend finds the buttons already below the card.
        if (self->buttonUpdate()->superview()) return;
        // The message line leaves the hidden group to show step 2's messages below its fields.
        self->contentOTPForgotStackView()->addArrangedSubview(self->labelError());
        // Step 2's buttons hang outside the card: the update button 20 height-ratio units below
        // it, and the back link 20 below that, with the link's title set to white.
        auto root = self->view();
        root->addSubview(self->buttonLoginNow());
        self->buttonLoginNow()->setTitleColor(Colors::white());
        root->addSubview(self->buttonUpdate());
        layout::make(self->buttonUpdate(), [&](layout::Maker& m) {
            m.width.equalTo(widthRatio(200));
            m.centerX.equalToSuperview();
            m.top.equalTo(layout::anchor(self->contentLoginView()).bottom).offset(heightRatio(20));
        });
        layout::make(self->buttonLoginNow(), [&](layout::Maker& m) {
            m.width.equalTo(widthRatio(300));
            m.centerX.equalToSuperview();
            m.top.equalTo(layout::anchor(self->buttonUpdate()).bottom).offset(heightRatio(20));
        });
    });
}

void ForgotPasswordViewController::onShowOtp(const std::optional<ResponseOTP>& with) {
    hideLoading();
    // The challenge is stored before the swap is queued, so the update button can never read an
    // older one.
    OTPData = with;
    updateUIWithOTP();
}

void ForgotPasswordViewController::onChangePasswordSuccess() {
    hideLoading();
    // The alert's callback holds the screen only weakly; if the screen is gone by the time OK is
    // tapped, nothing is popped.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    CommonPopup::showAlertOnlyOk("Đổi mật khẩu thành công", std::nullopt, [weak] {
        if (auto self = weak.lock())
            if (auto navigation = self->navigationController()) navigation->popViewController(true);
    });
}

void ForgotPasswordViewController::onCheckForgotPasswordFailed(const std::string& with) {
    hideLoading();
    // Failures of both steps end here in an alert, not on the error line under the fields.
    CommonPopup::showAlertOnlyOk(with);
}

}  // namespace quelvo
