/*
 * Builds the sign-in screen: a logo, a card with two fields, an error line, the sign-in button and
 * a row of two links, and a note below the card. A tap checks only that both fields are non-empty,
 * shows the loading overlay and hands both texts to the presenter made in viewDidLoad. The
 * presenter answers through onCheckLoginSuccess or onCheckLoginFailed. On success, the host's
 * delegate receives the user data, the tab-bar container is pushed and this screen leaves the
 * stack; the two links push the sign-up or reset screens.
 */
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/AccountViews.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/InputView.hpp"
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

// The note shown under the card, in white italic text that wraps over as many lines as it needs.
constexpr const char* noteText =
    "* Quý khách chỉ cần đăng nhập lần đầu tiên, hệ thống sẽ tự động đăng nhập cho các lần tiếp theo.\n\n"
    "* Đây là dịch vụ hợp tác giữa Ngân hàng TMCP Torvane (Torvane Bank) và Công ty CP Kelvarn (Quelvo). "
    "Thông tin dịch vụ được cung cấp bởi Quelvo. Mọi vấn đề liên quan đến hàng hóa, dịch vụ sẽ do Quelvo chịu "
    "trách nhiệm.";

}  // namespace

// Each getter builds its view once and returns the stored pointer, so setupUI and the layout calls
// always work on the same instance, whichever caller asks first.
const std::shared_ptr<ui::ImageView>& LoginViewController::mainIconImageView() {
    if (!mainIconImageView_) mainIconImageView_ = makeAccountLogo();
    return mainIconImageView_;
}

const std::shared_ptr<ui::View>& LoginViewController::contentLoginView() {
    if (!contentLoginView_) contentLoginView_ = makeAccountCard();
    return contentLoginView_;
}

const std::shared_ptr<InputView>& LoginViewController::usernameTextfield() {
    if (!usernameTextfield_) {
        usernameTextfield_ = std::make_shared<InputView>();
        usernameTextfield_->setup("SDT hoặc Email");
    }
    return usernameTextfield_;
}

// Only the password field hides its text; the username field keeps the default keyboard because it
// takes either a phone number or an e-mail.
const std::shared_ptr<InputView>& LoginViewController::passwordTextfield() {
    if (!passwordTextfield_) {
        passwordTextfield_ = std::make_shared<InputView>();
        passwordTextfield_->setup("Mật khẩu");
        passwordTextfield_->textField()->setSecureTextEntry(true);
    }
    return passwordTextfield_;
}

const std::shared_ptr<ui::Label>& LoginViewController::labelError() {
    if (!labelError_) labelError_ = makeAccountErrorLabel();
    return labelError_;
}

const std::shared_ptr<CommonButton>& LoginViewController::buttonLogin() {
    if (!buttonLogin_) {
        buttonLogin_ = std::make_shared<CommonButton>();
        buttonLogin_->setup(foundation::uppercased("Đăng nhập"), 5);
        buttonLogin_->didTap = weakAction(*this, &LoginViewController::didTapLoginButton);
    }
    return buttonLogin_;
}

// The close button is the only way off this screen besides signing in; it pops back to whatever
// pushed it.
const std::shared_ptr<ui::Button>& LoginViewController::buttonClose() {
    if (!buttonClose_) {
        buttonClose_ = std::make_shared<ui::Button>();
        buttonClose_->setImage(requiredImage("ic_close_white"));
        addTarget(*buttonClose_, ui::ControlEvent::touchUpInside, *this, &LoginViewController::didTapClose);
    }
    return buttonClose_;
}

const std::shared_ptr<ui::Button>& LoginViewController::buttonForgotPassword() {
    if (!buttonForgotPassword_) {
        buttonForgotPassword_ = makeAccountLink("Quên mật khẩu?", Colors::authenticateColor());
        addTarget(*buttonForgotPassword_, ui::ControlEvent::touchUpInside, *this,
                  &LoginViewController::didTapForgotPassword);
    }
    return buttonForgotPassword_;
}

const std::shared_ptr<ui::Button>& LoginViewController::buttonSignUp() {
    if (!buttonSignUp_) {
        buttonSignUp_ = makeAccountLink("Đăng ký", Colors::authenticateColor());
        addTarget(*buttonSignUp_, ui::ControlEvent::touchUpInside, *this, &LoginViewController::didTapSignUp);
    }
    return buttonSignUp_;
}

void LoginViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // The aliasing shared_ptr shares the controller's ownership while pointing at its LoginView
    // base. The presenter keeps only a weak copy, so a reply arriving after the screen is released
    // is dropped. Its constructor also starts the province fetch.
    presenter_ = std::make_shared<LoginPresenter>(std::shared_ptr<LoginView>(shared_from_this(), this));
    setupUI();
}

void LoginViewController::setupUI() {
    headerView()->setTitle("");
    auto root = view();
    addSubviews(*root, {mainIconImageView(), contentLoginView(), buttonClose()});
    layout::make(buttonClose(), [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(35));
        m.top.equalToSuperview().offset(heightRatio(50));
        m.trailing.equalToSuperview().offset(-widthRatio(25));
    });
    auto header = headerView();
    // The logo hangs directly under the header view, so the card and the note follow the header's
    // height.
    layout::make(mainIconImageView(), [&](layout::Maker& m) {
        m.width.height.equalTo(widthRatio(120));
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(header).bottom);
    });
    layout::make(contentLoginView(), [&](layout::Maker& m) {
        m.width.equalTo(widthRatio(300));
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(mainIconImageView()).bottom).offset(heightRatio(50));
    });

    // The sign-up link sits beside the password link, not under the sign-in button.
    auto fieldStack = ui::StackView::make({usernameTextfield(), passwordTextfield(), labelError(), buttonLogin()});
    fieldStack->setAxis(ui::Axis::vertical);
    fieldStack->setAlignment(ui::StackViewAlignment::center);
    fieldStack->setDistribution(ui::StackViewDistribution::equalSpacing);
    fieldStack->setSpacing(heightRatio(10));
    auto linkStack = ui::StackView::make({buttonForgotPassword(), buttonSignUp()});
    linkStack->setAxis(ui::Axis::horizontal);
    linkStack->setAlignment(ui::StackViewAlignment::center);
    linkStack->setDistribution(ui::StackViewDistribution::fillEqually);
    linkStack->setSpacing(10);
    addSubviews(*contentLoginView(), {fieldStack, linkStack});
    // The field stack has no bottom constraint. The link row is pinned below it and to the card's
    // bottom, so the card's height is the fields plus the links plus 10 height-ratio units.
    layout::make(fieldStack, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(widthRatio(20));
        m.trailing.equalToSuperview().offset(-widthRatio(20));
    });
    layout::make(linkStack, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(fieldStack).bottom).offset(heightRatio(10));
        m.leading.equalToSuperview().offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(10));
        m.bottom.equalToSuperview().offset(-heightRatio(10));
    });
    // Fixed sizes for the arranged views: 250 by 40 for each field, 250 wide for the error line
    // and 150 by 30 for the button.
    for (const auto& input : {usernameTextfield(), passwordTextfield()})
        setConstraintWidthAndHeight(*input, widthRatio(250), heightRatio(40));
    setConstraintWidth(*labelError(), widthRatio(250));
    setConstraintWidthAndHeight(*buttonLogin(), widthRatio(150), heightRatio(30));

    auto note = std::make_shared<ui::Label>();
    note->setText(noteText);
    note->setTextColor(Colors::white());
    note->setFont(ui::Font::italicSystemFont(14));
    note->setTextAlignment(ui::TextAlignment::left);
    note->setNumberOfLines(0);
    root->addSubview(note);
    layout::make(note, [&](layout::Maker& m) {
        m.width.equalTo(widthRatio(330));
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(contentLoginView()).bottom).offset(heightRatio(30));
    });
}

void LoginViewController::showError(const std::string& message) {
    labelError()->setText(message);
    labelError()->setHidden(false);
}

void LoginViewController::didTapLoginButton() {
    // Sent exactly as typed: blanks are characters, and nothing tells a phone from an e-mail.
    auto userName = usernameTextfield()->textField()->text();
    auto password = passwordTextfield()->textField()->text();
    // An absent text ends the tap with no message; only present but empty texts produce one. The
    // username is checked first, so with both fields empty the phone message shows.
    if (!userName || !password) return;
    if (userName->empty()) return showError("Vui lòng nhập Số điện thoại");
    if (password->empty()) return showError("Vui lòng nhập mật khẩu");
    // Any earlier message is hidden before the request, so a failure shows only the newest reply.
    labelError()->setHidden(true);
    showLoading();
    presenter_->requestLogin(*userName, *password);
}

void LoginViewController::didTapClose() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void LoginViewController::didTapSignUp() {
    // The sign-up and reset screens are pushed on top of this one, so popping either returns here.
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<SignUpViewController>(), true);
}

void LoginViewController::didTapForgotPassword() {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<ForgotPasswordViewController>(), true);
}

void LoginViewController::onCheckLoginSuccess() {
    hideLoading();
    labelError()->setHidden(true);
    // The host hears of the sign-in only when a delegate is set; it receives the stored user
    // converted to a dictionary.
    if (auto delegate = Quelvo::shared().delegate())
        delegate->onLogin(convertObjectToDictionary(UserService::shared().getDataUser()));
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TabBarViewController>(), true);
    // Going back from the container must not land on the sign-in screen.
    removeFromParent();
}

void LoginViewController::onCheckLoginFailed(const std::string& with) {
    // The message goes both to the error line under the fields and to the log, tagged with this
    // file and line.
    hideLoading();
    showError(with);
    Logger::log(with, LogEvent::error, __FILE__, __LINE__, "onCheckLoginFailed(with:)");
}

}  // namespace quelvo
