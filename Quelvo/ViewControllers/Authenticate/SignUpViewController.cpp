/*
 * Runs the sign-up screen. Its lazily built inputs sit in a card that scrolls, and a tap anywhere
 * on the screen ends editing. The address is chosen on a pushed picker, and the VAT block can be
 * switched on or off. On tapping sign up, the form is validated and copied into signUpParam, which
 * persists across attempts, and handed to the presenter. The presenter's answer either fills the
 * error label or opens the code popup. A confirmed code shows a success alert whose OK pops this
 * screen.
 */
#include "Quelvo/ViewControllers/Authenticate/SignUpViewController.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Date+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/TextField+PhoneNumber.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Area/WardDistrictData.hpp"
#include "Quelvo/ViewControllers/Address/AreaTitle.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/PopUpOtpView.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/AccountViews.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/SelectSexView.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DatePicker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

namespace {

// The VAT inputs are made hidden here and shown by setUsingVat.
std::shared_ptr<InputView> makeInput(const char* placeholder, ui::KeyboardType keyboard = ui::KeyboardType::default_,
                                     bool hidden = false) {
    auto input = std::make_shared<InputView>();
    input->setPlaceholder(placeholder);
    input->textField()->setKeyboardType(keyboard);
    input->setHidden(hidden);
    return input;
}

// This is an unchecked downcast; every caller passes a weak pointer taken from a
// SignUpViewController.
template <typename Screen>
std::shared_ptr<Screen> screenFrom(const std::weak_ptr<ui::ViewController>& weak) {
    return std::static_pointer_cast<Screen>(weak.lock());
}

}  // namespace

const std::shared_ptr<ui::View>& SignUpViewController::contentView() {
    if (!contentView_) contentView_ = std::make_shared<ui::View>();
    return contentView_;
}

const std::shared_ptr<ui::ScrollView>& SignUpViewController::scrollView() {
    if (!scrollView_) {
        scrollView_ = std::make_shared<ui::ScrollView>();
        scrollView_->setScrollEnabled(true);
        scrollView_->setBounces(true);
        // The delegate pointer shares the controller's ownership, so the controller must already
        // be held by a shared_ptr on this first call.
        scrollView_->setDelegate(std::shared_ptr<ui::ScrollViewDelegate>(shared_from_this(), this));
    }
    return scrollView_;
}

const std::shared_ptr<ui::StackView>& SignUpViewController::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(heightRatio(20));
    }
    return contentStackView_;
}

const std::shared_ptr<ui::ImageView>& SignUpViewController::mainIconImageView() {
    if (!mainIconImageView_) mainIconImageView_ = makeAccountLogo();
    return mainIconImageView_;
}

const std::shared_ptr<ui::View>& SignUpViewController::contentSignUpView() {
    if (!contentSignUpView_) contentSignUpView_ = makeAccountCard();
    return contentSignUpView_;
}

const std::shared_ptr<InputView>& SignUpViewController::phoneTextfield() {
    if (!phoneTextfield_) phoneTextfield_ = makeInput("Số điện thoại*", ui::KeyboardType::numberPad);
    return phoneTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::firstNameTextfield() {
    if (!firstNameTextfield_) firstNameTextfield_ = makeInput("Họ*");
    return firstNameTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::lastNameTextfield() {
    if (!lastNameTextfield_) lastNameTextfield_ = makeInput("Tên*");
    return lastNameTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::passwordTextfield() {
    if (!passwordTextfield_) {
        passwordTextfield_ = makeInput("Mật khẩu*");
        // The password characters are masked.
        passwordTextfield_->textField()->setSecureTextEntry(true);
    }
    return passwordTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::dobTextfield() {
    if (!dobTextfield_) {
        dobTextfield_ = makeInput("Ngày sinh");
        // The date picker replaces the keyboard for this field, so its text is set through
        // didValueChangeDate.
        dobTextfield_->textField()->setInputView(datePicker());
    }
    return dobTextfield_;
}

const std::shared_ptr<ui::DatePicker>& SignUpViewController::datePicker() {
    if (!datePicker_) {
        datePicker_ = std::make_shared<ui::DatePicker>();
        datePicker_->setDatePickerMode(ui::DatePickerMode::date);
        datePicker_->setPreferredDatePickerStyle(ui::DatePickerStyle::wheels);
        datePicker_->setTextColor(Colors::authenticateColor());
        // Each change of the wheel rewrites the date field.
        addTarget(*datePicker_, ui::ControlEvent::valueChanged, *this, &SignUpViewController::didValueChangeDate);
    }
    return datePicker_;
}

const std::shared_ptr<InputView>& SignUpViewController::emailTextfield() {
    if (!emailTextfield_) emailTextfield_ = makeInput("Email", ui::KeyboardType::emailAddress);
    return emailTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::addressTextfield() {
    if (!addressTextfield_) addressTextfield_ = makeInput("Địa chỉ*");
    return addressTextfield_;
}

const std::shared_ptr<SelectSexView>& SignUpViewController::sexView() {
    if (!sexView_) sexView_ = std::make_shared<SelectSexView>();
    return sexView_;
}

const std::shared_ptr<ui::Label>& SignUpViewController::labelError() {
    if (!labelError_) labelError_ = makeAccountErrorLabel();
    return labelError_;
}

const std::shared_ptr<CommonButton>& SignUpViewController::buttonSignUp() {
    if (!buttonSignUp_) {
        buttonSignUp_ = makeAccountWhiteButton("ĐĂNG KÝ");
        // A tap runs didTapSignUpButton.
        buttonSignUp_->didTap = weakAction(*this, &SignUpViewController::didTapSignUpButton);
    }
    return buttonSignUp_;
}

const std::shared_ptr<ui::Button>& SignUpViewController::buttonLoginNow() {
    if (!buttonLoginNow_) {
        buttonLoginNow_ = makeAccountLink(loginNowTitle, Colors::white());
        addTarget(*buttonLoginNow_, ui::ControlEvent::touchUpInside, *this, &SignUpViewController::didTapLoginNow);
    }
    return buttonLoginNow_;
}

const std::shared_ptr<ui::Button>& SignUpViewController::buttonUsingVAT() {
    if (!buttonUsingVAT_) {
        buttonUsingVAT_ = std::make_shared<ui::Button>();
        buttonUsingVAT_->setTitle("Nhận VAT");
        buttonUsingVAT_->setTitleColor(Colors::black());
        buttonUsingVAT_->titleLabel()->setFont(ui::Font::systemFont(15));
        buttonUsingVAT_->setImage(requiredImage("ic_non_select"));
        buttonUsingVAT_->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
        // The icon is inset 5 from the top and bottom and shifted left by widthRatio(5).
        buttonUsingVAT_->setImageEdgeInsets({5, -widthRatio(5), 5, 0});
        addTarget(*buttonUsingVAT_, ui::ControlEvent::touchUpInside, *this, &SignUpViewController::didTapVat);
    }
    return buttonUsingVAT_;
}

const std::shared_ptr<InputView>& SignUpViewController::companyNameTextfield() {
    // This input stays hidden until VAT is switched on.
    if (!companyNameTextfield_) companyNameTextfield_ = makeInput("Tên công ty", ui::KeyboardType::default_, true);
    return companyNameTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::taxTextfield() {
    if (!taxTextfield_) taxTextfield_ = makeInput("Mã số thuế", ui::KeyboardType::default_, true);
    return taxTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::emailTaxTextfield() {
    if (!emailTaxTextfield_)
        emailTaxTextfield_ = makeInput("Email nhận hoá đơn VAT", ui::KeyboardType::emailAddress, true);
    return emailTaxTextfield_;
}

const std::shared_ptr<InputView>& SignUpViewController::companyAddressTextfield() {
    if (!companyAddressTextfield_)
        companyAddressTextfield_ = makeInput("Địa chỉ công ty", ui::KeyboardType::default_, true);
    return companyAddressTextfield_;
}

void SignUpViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // As in the code popup, the presenter's weak view shares this controller's ownership.
    presenter_ = std::make_shared<SignUpPresenter>(std::shared_ptr<SignUpView>(shared_from_this(), this));
    addObsevers();
    setupUI();
    handleSexView();
    handleInputField();
}

void SignUpViewController::setupUI() {
    // The header is hidden, and the content starts NAV_BAR_HEIGHT below the top.
    headerView()->setTitle("");
    headerView()->setHidden(true);
    auto root = view();
    root->addSubview(contentView());
    layout::make(contentView(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(NAV_BAR_HEIGHT);
        m.bottom.leading.trailing.equalToSuperview();
    });
    contentView()->addSubview(scrollView());
    layout::make(scrollView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
    scrollView()->addSubview(contentStackView());
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(15));
        m.leading.trailing.equalToSuperview();
        // The stack is pinned to all four edges of the scroll view, has a fixed width, and leaves
        // heightRatio(30) below its last item.
        m.width.equalTo(widthRatio(375));
        m.bottom.equalToSuperview().offset(-heightRatio(30));
    });

    auto title = makeAccountTitle("ĐĂNG KÝ");
    auto subtitle = makeAccountSubtitle("Vui lòng điền thông tin\nđể trở thành thành viên của Quelvo");
    for (const auto& item : std::vector<std::shared_ptr<ui::View>>{mainIconImageView(), title, subtitle,
                                                                   contentSignUpView(), buttonSignUp(), buttonLoginNow()})
        contentStackView()->addArrangedSubview(item);
    setConstraintWidthAndHeight(*mainIconImageView(), widthRatio(120), widthRatio(120));
    setConstraintWidthAndHeight(*title, widthRatio(300), heightRatio(40));
    setConstraintWidthAndHeight(*subtitle, widthRatio(340), heightRatio(50));
    setConstraintWidth(*contentSignUpView(), widthRatio(300));
    setConstraintWidth(*buttonSignUp(), widthRatio(200));
    setConstraintWidth(*buttonLoginNow(), widthRatio(345));

    // The row wraps the VAT button so the button can hug the leading edge while the row takes the
    // fixed 250 × 30 size.
    auto vatRow = std::make_shared<ui::View>();
    vatRow->addSubview(buttonUsingVAT());
    layout::make(buttonUsingVAT(), [](layout::Maker& m) { m.top.bottom.leading.equalToSuperview(); });
    // The VAT inputs sit between the VAT row and the sex choice, so they open in place when shown.
    auto form = ui::StackView::make({phoneTextfield(), firstNameTextfield(), lastNameTextfield(), passwordTextfield(),
                                     dobTextfield(), emailTextfield(), addressTextfield(), vatRow,
                                     companyNameTextfield(), taxTextfield(), emailTaxTextfield(),
                                     companyAddressTextfield(), sexView(), labelError()});
    form->setAxis(ui::Axis::vertical);
    form->setAlignment(ui::StackViewAlignment::center);
    form->setDistribution(ui::StackViewDistribution::equalSpacing);
    form->setSpacing(heightRatio(10));
    contentSignUpView()->addSubview(form);
    layout::make(form, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(widthRatio(20));
        m.trailing.equalToSuperview().offset(-widthRatio(20));
        m.bottom.equalToSuperview().offset(-heightRatio(20));
    });
    // Every text input gets the same 250 × 40 size, scaled by the ratio helpers.
    for (const auto& input : {phoneTextfield(), firstNameTextfield(), lastNameTextfield(), passwordTextfield(),
                              dobTextfield(), emailTextfield(), addressTextfield(), companyNameTextfield(),
                              taxTextfield(), emailTaxTextfield(), companyAddressTextfield()})
        setConstraintWidthAndHeight(*input, widthRatio(250), heightRatio(40));
    setConstraintWidthAndHeight(*vatRow, widthRatio(250), heightRatio(30));
    setConstraintWidth(*sexView(), widthRatio(250));
    setConstraintWidth(*labelError(), widthRatio(250));
}

void SignUpViewController::handleSexView() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    sexView()->sexDidChange = [weak](std::optional<SexType> sex) {
        auto self = screenFrom<SignUpViewController>(weak);
        // A none choice leaves gender as it was.
        if (self && sex) self->gender = *sex;
    };
}

void SignUpViewController::handleInputField() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The e-mail field keeps the keyboard while the customer types.
    addressTextfield()->didBeginEditText = [weak] {
        // Starting to edit the address opens the address picker instead of editing the field. On
        // the next main-loop turn, editing is ended and the picker is pushed.
        dispatch::main().async([weak] {
            auto self = screenFrom<SignUpViewController>(weak);
            if (!self) return;
            self->view()->endEditing(true);
            self->didGoToSelectAddress();
        });
    };
    phoneTextfield()->didEditingChanged = [weak] {
        // The phone field's length is limited after every edit.
        if (auto self = screenFrom<SignUpViewController>(weak)) limitPhoneNumberLength(*self->phoneTextfield()->textField());
    };
}

void SignUpViewController::addObsevers() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // A tap anywhere on the screen ends editing.
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = screenFrom<SignUpViewController>(weak)) self->didTapView();
    }));
    observeNotification(ui::keyboardWillShowNotification, [weak](const foundation::Notification& notification) {
        if (auto self = screenFrom<SignUpViewController>(weak)) self->keybordwillshow(notification);
    });
    observeNotification(ui::keyboardWillHideNotification, [weak](const foundation::Notification& notification) {
        if (auto self = screenFrom<SignUpViewController>(weak)) self->keybordwillhide(notification);
    });
}

void SignUpViewController::keybordwillshow(const foundation::Notification& notification) {
    auto frame = notification.userInfoValue<ui::Rect>(ui::keyboardFrameEndUserInfoKey);
    if (!frame) return;
    // Example: a keyboard 300 high gives a bottom inset of 320, so the last inputs can scroll
    // above it. A notification with no frame leaves the inset unchanged.
    scrollView()->setContentInset({0, 0, frame->height() + 20, 0});
}

// The inset goes back to zero on every side.
void SignUpViewController::keybordwillhide(const foundation::Notification&) { scrollView()->setContentInset({}); }

void SignUpViewController::didTapView() { view()->endEditing(true); }

void SignUpViewController::didGoToSelectAddress() {
    auto navigation = navigationController();
    // Without a navigation controller, nothing opens and the field has only lost focus.
    if (!navigation) return;
    auto picker = std::make_shared<SelectAddressViewController>();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    picker->didDone = [weak](std::optional<WardDistrictData> ward, std::optional<std::string> street) {
        if (auto self = screenFrom<SignUpViewController>(weak)) self->didSelectArea(ward, street);
    };
    navigation->pushViewController(picker, true);
}

void SignUpViewController::didSelectArea(const std::optional<WardDistrictData>& ward,
                                         const std::optional<std::string>& street) {
    // With no ward, all three ids are cleared, and the send check fails until a ward is picked
    // again.
    signUpParam.Province = ward ? ward->ProvinceID : std::nullopt;
    signUpParam.District = ward ? ward->DistrictID : std::nullopt;
    signUpParam.Ward = ward ? ward->ID : std::nullopt;
    signUpParam.Address = street;
    // The lookup uses -1 when there is no province id.
    auto province = CommonService::shared().getProvinceData(ward && ward->ProvinceID ? *ward->ProvinceID : -1);
    // The text is the street, then ", ", then the area title; with no street it begins with ", ".
    addressTextfield()->textField()->setText(street.value_or("") + ", " +
                                             areaTitle(ward ? ward->WardName : std::nullopt,
                                                       ward ? ward->DistrictName : std::nullopt,
                                                       province ? province->Name : std::nullopt));
}

void SignUpViewController::didTapVat() { setUsingVat(!isUsingVat); }

void SignUpViewController::setUsingVat(bool using_) {
    isUsingVat = using_;
    // Hidden inputs keep their text; it is sent only while isUsingVat is set.
    for (const auto& input : {companyNameTextfield(), taxTextfield(), emailTaxTextfield(), companyAddressTextfield()})
        input->setHidden(!using_);
    buttonUsingVAT()->setImage(requiredImage(using_ ? "ic_selected" : "ic_non_select"));
}

void SignUpViewController::didValueChangeDate() {
    // Example: a picked date of 5 March 2001 writes "05/03/2001".
    auto formatter = dateformatter("dd/MM/yyyy");
    dobTextfield()->textField()->setText(formatter->string(datePicker()->date()));
}

void SignUpViewController::didTapLoginNow() {
    // Returns to the screen below this one on the stack.
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void SignUpViewController::showError(const std::string& message) {
    labelError()->setText(message);
    // The label stays visible until a later attempt passes validation and hides it.
    labelError()->setHidden(false);
}

// The checks run in this order and the first failure is the one shown. Nothing is trimmed:
// blanks count as characters.
void SignUpViewController::didTapSignUpButton() {
    auto phone = phoneTextfield()->textField()->text();
    auto familyName = firstNameTextfield()->textField()->text();
    auto givenName = lastNameTextfield()->textField()->text();
    auto password = passwordTextfield()->textField()->text();
    auto address = addressTextfield()->textField()->text();
    // If any of these fields reports no text, the attempt stops with no message.
    if (!phone || !familyName || !givenName || !password || !address) return;
    if (auto problem = accountPhoneProblem(*phone)) return showError(*problem);
    if (familyName->empty()) return showError("Vui lòng nhập họ");
    if (givenName->empty()) return showError("Vui lòng nhập tên");
    if (password->empty()) return showError("Vui lòng nhập mật khẩu");
    if (address->empty()) return showError("Vui lòng nhập địa chỉ");
    std::string email = emailTextfield()->textField()->text().value_or("");
    if (!email.empty() && !checkValidationEmail(email)) return showError("Vui lòng nhập đúng định dạng email");
    // A typed address without a picked ward gets the same message as an empty address.
    if (!signUpParam.Province || !signUpParam.District || !signUpParam.Ward)
        return showError("Vui lòng nhập địa chỉ");
    labelError()->setHidden(true);

    signUpParam.Phone = *phone;
    signUpParam.Password = *password;
    // Example: family name "B" and given name "A" give FullName "A B".
    signUpParam.FirstName = *familyName;
    signUpParam.LastName = *givenName;
    signUpParam.FullName = *givenName + " " + *familyName;
    // Email is set even when empty, to an empty string.
    signUpParam.Email = email;
    // The fallback date is used only when the field reports no text at all.
    signUpParam.BirdthDay = dobTextfield()->textField()->text().value_or("01/01/1970");
    signUpParam.Gender = rawValue(gender);

    if (isUsingVat) {
        auto company = companyNameTextfield()->textField()->text();
        auto taxCode = taxTextfield()->textField()->text();
        auto vatEmail = emailTaxTextfield()->textField()->text();
        auto companyAddress = companyAddressTextfield()->textField()->text();
        // Failing here leaves the fields above already written into signUpParam; the next attempt
        // overwrites them.
        if (!company || !taxCode || !vatEmail || !companyAddress) return;
        if (company->empty()) return showError("Vui lòng nhập tên công ty");
        if (taxCode->empty()) return showError("Vui lòng nhập mã số thuế");
        if (vatEmail->empty()) return showError("Vui lòng nhập email");
        if (!checkValidationEmail(*vatEmail)) return showError("Vui lòng nhập đúng định dạnh email nhận VAT");
        if (companyAddress->empty()) return showError("Vui lòng nhập địa chỉ công ty");
        signUpParam.isVAT = true;
        signUpParam.VATCompanyName = *company;
        signUpParam.VATTaxCode = *taxCode;
        signUpParam.VATEmail = *vatEmail;
        signUpParam.VATAddress = *companyAddress;
    } else {
        // An earlier attempt's invoice details must not go out once the customer turned VAT off.
        signUpParam.isVAT = false;
        signUpParam.VATCompanyName.reset();
        signUpParam.VATTaxCode.reset();
        signUpParam.VATEmail.reset();
        signUpParam.VATAddress.reset();
    }

    // Loading stays on screen until the presenter calls back.
    showLoading();
    presenter_->requestSignUp(signUpParam);
}

void SignUpViewController::onShowOtp(const std::optional<ResponseOTP>& with) {
    hideLoading();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    PopUpOtpView::showPopup(with, [weak](std::optional<bool> confirmed) {
        // Only a confirmed code reaches the alert, and only while this screen still exists.
        if (confirmed != true || weak.expired()) return;
        CommonPopup::showAlertOnlyOk("Chúc mừng bạn đã đăng ký thành công tài khoản Quelvo", std::nullopt, [weak] {
            // The pop runs on a later main-loop turn, after the alert's OK action.
            dispatch::main().async([weak] {
                auto self = weak.lock();
                if (!self) return;
                if (auto navigation = self->navigationController()) navigation->popViewController(true);
            });
        });
    });
}

void SignUpViewController::onCheckSignUpFailed(const std::string& with) {
    hideLoading();
    showError(with);
    // Each failure is also logged as an error.
    Logger::log(with, LogEvent::error, __FILE__, __LINE__, "onCheckSignUpFailed(with:)");
}

}  // namespace quelvo
