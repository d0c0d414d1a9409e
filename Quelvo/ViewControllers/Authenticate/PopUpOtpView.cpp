/*
 * Builds the code popup's views lazily, lays them out when the view loads, and passes the code to
 * its presenter. Typing goes into one hidden field, and each edit is copied into four labels one
 * character at a time. When the typed length equals otpLength_, the popup shows loading and asks
 * the presenter to verify. The presenter calls back with success or failure. Each ends loading;
 * success dismisses the popup and then runs the completion, while failure shows an alert.
 */
#include "Quelvo/ViewControllers/Authenticate/PopUpOtpView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Layer+Border.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/ViewController+Popover.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "Quelvo/Views/PopupViews.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TextField.hpp"

namespace quelvo {

void PopUpOtpView::showPopup(const std::optional<ResponseOTP>& with, Completion completion) {
    presentPopoverOnTopMost(std::make_shared<PopUpOtpView>(Key{}, with, std::move(completion)));
}

PopUpOtpView::PopUpOtpView(Key, std::optional<ResponseOTP> otpData, Completion completion)
    : otpData_(std::move(otpData)), completion_(std::move(completion)) {}

PopUpOtpView::PopUpOtpView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<PaddingLabel>& PopUpOtpView::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<PaddingLabel>();
        labelTitle_->setText("Nhập mã OTP của bạn");
        labelTitle_->setTextAlignment(ui::TextAlignment::center);
        labelTitle_->setTextColor(Colors::normalTextColor());
        labelTitle_->setFont(ui::Font::boldSystemFont(16));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::Button>& PopUpOtpView::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = std::make_shared<ui::Button>();
        cancelButton_->setImage(requiredImage("ic_close"));
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        // The action holds only weak pointers to the popup and the button, so it keeps neither
        // alive; if either is gone, a tap does nothing.
        cancelButton_->addTarget(ui::ControlEvent::touchUpInside, [weak, button = std::weak_ptr(cancelButton_)] {
            auto self = std::static_pointer_cast<PopUpOtpView>(weak.lock());
            if (auto sender = button.lock(); self && sender) self->didCancel(*sender);
        });
    }
    return cancelButton_;
}

const std::shared_ptr<ui::View>& PopUpOtpView::contentAlertView() {
    if (!contentAlertView_) contentAlertView_ = makePopupCard();
    return contentAlertView_;
}

const std::shared_ptr<ui::View>& PopUpOtpView::dimmedBackgroundView() {
    if (!dimmedBackgroundView_) dimmedBackgroundView_ = makeDimmedBackground();
    return dimmedBackgroundView_;
}

// A code box: one character, underlined by a line drawn for a 45 × 55 box.
const std::shared_ptr<ui::Label>& PopUpOtpView::box(std::shared_ptr<ui::Label>& label) {
    // The label is built into the caller's array slot, and that slot is returned, so later calls
    // give back the same label.
    if (!label) {
        label = std::make_shared<ui::Label>();
        label->setBackgroundColor(Colors::white());
        label->setTextAlignment(ui::TextAlignment::center);
        label->setTextColor(Colors::authenticateColor());
        addBorder(label->layer(), ui::RectEdge::bottom, Colors::mainColor(), 0.5);
    }
    return label;
}

// Each accessor is tied to one fixed slot: box n is labelOTP_[n-1].
const std::shared_ptr<ui::Label>& PopUpOtpView::labelOTP_1() { return box(labelOTP_[0]); }
const std::shared_ptr<ui::Label>& PopUpOtpView::labelOTP_2() { return box(labelOTP_[1]); }
const std::shared_ptr<ui::Label>& PopUpOtpView::labelOTP_3() { return box(labelOTP_[2]); }
const std::shared_ptr<ui::Label>& PopUpOtpView::labelOTP_4() { return box(labelOTP_[3]); }

const std::shared_ptr<ui::StackView>& PopUpOtpView::OTPStackView() {
    if (!OTPStackView_) {
        OTPStackView_ = std::make_shared<ui::StackView>();
        OTPStackView_->setAxis(ui::Axis::horizontal);
        // With fillEqually, the 45-point width set on the first box in initLayout sizes all four
        // boxes.
        OTPStackView_->setDistribution(ui::StackViewDistribution::fillEqually);
        OTPStackView_->setAlignment(ui::StackViewAlignment::center);
        OTPStackView_->setSpacing(10);
    }
    return OTPStackView_;
}

const std::shared_ptr<ui::TextField>& PopUpOtpView::textFieldOTPCode() {
    if (!textFieldOTPCode_) {
        textFieldOTPCode_ = std::make_shared<ui::TextField>();
        // Invisible but on top of the boxes: a tap on the boxes gives it the keyboard.
        textFieldOTPCode_->setBackgroundColor(ui::Color::clear());
        textFieldOTPCode_->setTintColor(ui::Color::clear());
        textFieldOTPCode_->setTextColor(ui::Color::clear());
        // The number pad is the only keyboard this field offers.
        textFieldOTPCode_->setKeyboardType(ui::KeyboardType::numberPad);
        // Every edit runs textFieldOtpEdittingChanged, which keeps the boxes in step and starts
        // verification.
        addTarget(*textFieldOTPCode_, ui::ControlEvent::editingChanged, *this, &PopUpOtpView::textFieldOtpEdittingChanged);
    }
    return textFieldOTPCode_;
}

void PopUpOtpView::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // The presenter's view pointer shares this controller's ownership, so its weak copy expires
    // with the popup. shared_from_this needs the popup to be owned by a shared_ptr already;
    // showPopup's make_shared is the only construction path.
    presenter_ = std::make_shared<OTPPresenter>(std::shared_ptr<OTPView>(shared_from_this(), this));
    // The base screen's background image is hidden, leaving the dimmed view as the backdrop.
    backgroundImageView()->setHidden(true);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    dimmedBackgroundView()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<PopUpOtpView>(weak.lock())) self->didTapView();
    }));
    initLayout();
}

void PopUpOtpView::initLayout() {
    // The dimmed view is added first, so the card added after it sits on top and takes taps within
    // its area.
    addSubviews(*view(), {dimmedBackgroundView(), contentAlertView()});
    // The text field is added last, so it lies above the row of boxes and receives the taps meant
    // for them.
    addSubviews(*contentAlertView(), {cancelButton(), labelTitle(), OTPStackView(), textFieldOTPCode()});
    layout::make(dimmedBackgroundView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
    layout::make(contentAlertView(), [](layout::Maker& m) {
        m.bottom.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(500));
    });
    layout::make(cancelButton(), [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(30));
        m.top.leading.equalToSuperview().offset(widthRatio(15));
    });
    layout::make(labelTitle(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.centerX.equalToSuperview();
        m.height.equalTo(heightRatio(25));
    });
    layout::make(OTPStackView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(labelTitle()).bottom).offset(heightRatio(50));
        m.centerX.equalToSuperview();
        // The row is a fixed 55 high, and each box is pinned top and bottom to it, so every box is
        // 55 high.
        m.height.equalTo(55);
    });
    // The hidden field covers exactly the row's frame.
    layout::make(textFieldOTPCode(), [&](layout::Maker& m) { m.edges.equalTo(OTPStackView()); });
    for (const auto& label : {labelOTP_1(), labelOTP_2(), labelOTP_3(), labelOTP_4()}) {
        OTPStackView()->addArrangedSubview(label);
        layout::make(label, [](layout::Maker& m) { m.top.bottom.equalToSuperview(); });
    }
    // Example: four 45-wide boxes plus three gaps of 10 give a centred row 4 × 45 + 3 × 10 = 210
    // wide.
    setConstraintWidth(*labelOTP_1(), 45);
}

void PopUpOtpView::textFieldOtpEdittingChanged() {
    // A field that reports no text is treated as empty.
    std::string code = textFieldOTPCode()->text().value_or("");
    // Only box 1 is cleared here; boxes 2 to 4 were already emptied when the code had one
    // character.
    if (code.empty()) labelOTP_1()->setText("");
    auto characters = charactersArray(code);
    size_t count = characters.size();
    // Characters arrive one by one: the newest one goes in its box and the boxes after it empty.
    if (count >= 1 && count <= labelOTP_.size()) {
        // Example: typing "12" puts "2" in box 2 and empties boxes 3 and 4. Deleting from "123"
        // back to "12" rewrites box 2 and empties box 3. More than four characters changes no box.
        labelOTP_[count - 1]->setText(characters[count - 1]);
        for (size_t i = count; i < labelOTP_.size(); ++i) labelOTP_[i]->setText("");
    }
    // Verification starts only when the count is exactly otpLength_. A fifth character sends
    // nothing, and each return to four sends again.
    if (count == size_t(otpLength_)) {
        showLoading();
        presenter_->requestVerify(code, otpData_);
    }
}

void PopUpOtpView::didCancel(ui::Button&) { dismiss(true); }

void PopUpOtpView::didTapView() {
    // Editing ends before the dismissal so the keyboard goes down with the popup.
    view()->endEditing(true);
    dismiss(true);
}

void PopUpOtpView::onVerifyOTPSuccess() {
    hideLoading();
    // The completion is copied into the dismissal closure, which then runs without reaching back
    // into the popup.
    auto completion = completion_;
    dismiss(true, [completion] {
        if (completion) completion(true);
    });
}

void PopUpOtpView::onVerifyOTPFailed(const std::string& with) {
    hideLoading();
    // The boxes keep the rejected code. A new attempt needs a character deleted and retyped,
    // because verification only runs on an edit that brings the count to four.
    CommonPopup::showAlertOnlyOk(with);
}

}  // namespace quelvo
