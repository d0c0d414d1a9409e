/*
 * Builds and runs the module's alert. The three show operations make a popup through the private
 * key and hand it to the top-most presenter. The constructors set the message and button titles
 * through views that are made on first use, and viewDidLoad then arranges those same views into
 * the dimmed layer and the centred card. The views exist before the layout does because the
 * constructors already touch them; initLayout only places them and wires the taps.
 */
#include "Quelvo/Views/CommonPopup.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/ViewController+Popover.hpp"
#include "Quelvo/Views/PopupViews.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

// The title parameter is unnamed and dropped. Cancel is hidden, so only okCompletion can ever run.
void CommonPopup::showAlertOnlyOk(const std::string& message, const std::optional<std::string>&,
                                  Completion okCompletion) {
    queue(std::make_shared<CommonPopup>(Key{}, message, std::move(okCompletion), Completion{}, false));
}

// An empty title falls back in the two-title constructor, so showAlertWith("", "", msg) shows
// "ok_button" and "cancel_button".
void CommonPopup::showAlertWith(const std::string& titleOk, const std::string& titleCancel,
                                const std::string& message, Completion okCompletion, Completion cancelCompletion) {
    queue(std::make_shared<CommonPopup>(Key{}, titleOk, titleCancel, message, std::move(okCompletion),
                                        std::move(cancelCompletion), true));
}

// Same constructor as showAlertOnlyOk, but with Cancel shown, so Cancel takes the "cancel_button"
// title.
void CommonPopup::showAlert(const std::string& message, Completion okCompletion, Completion cancelCompletion) {
    queue(std::make_shared<CommonPopup>(Key{}, message, std::move(okCompletion), std::move(cancelCompletion), true));
}

// The popup moves to the presenter here; the show operations keep no handle to it.
void CommonPopup::queue(std::shared_ptr<CommonPopup> popup) { presentPopoverOnTopMost(std::move(popup)); }

CommonPopup::CommonPopup(Key, std::optional<std::string> message, Completion okAction, Completion cancelAction,
                         bool showCancelButton)
    : messageString(std::move(message)), okCommpletion(std::move(okAction)), cancelCommpletion(std::move(cancelAction)) {
    // messageLabel() builds the label on its first call, so after the constructor the views are
    // made and styled before viewDidLoad places them.
    messageLabel()->setText(messageString);
    okButton()->setTitle("OK");
    // This form has no Cancel title of its own; a shown Cancel gets the two-title form's fallback
    // rather than a blank button.
    if (showCancelButton) cancelButton()->setTitle("cancel_button");
    cancelButton()->setHidden(!showCancelButton);
}

CommonPopup::CommonPopup(Key, std::optional<std::string> titleOk, std::optional<std::string> titleCancel,
                         std::optional<std::string> message, Completion okAction, Completion cancelAction,
                         bool showCancelButton)
    : messageString(std::move(message)), okCommpletion(std::move(okAction)), cancelCommpletion(std::move(cancelAction)) {
    messageLabel()->setText(messageString);
    // A missing title and an empty one count the same, because value_or("") turns nullopt into "".
    // A titleOk of nullopt or "" shows "ok_button", while "Pay" stays "Pay".
    okButton()->setTitle(titleOk.value_or("").empty() ? std::optional<std::string>("ok_button") : titleOk);
    cancelButton()->setTitle(titleCancel.value_or("").empty() ? std::optional<std::string>("cancel_button")
                                                               : titleCancel);
    // Cancel is still made and titled when hidden, and initLayout still adds it to the button row.
    cancelButton()->setHidden(!showCancelButton);
}

CommonPopup::CommonPopup(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& CommonPopup::messageLabel() {
    if (!messageLabel_) {
        messageLabel_ = std::make_shared<ui::Label>();
        // Zero lines lets the message wrap onto as many lines as it needs.
        messageLabel_->setNumberOfLines(0);
        messageLabel_->setTextAlignment(ui::TextAlignment::center);
        messageLabel_->setTextColor(Colors::authenticateColor());
        messageLabel_->setFont(ui::Font::systemFont(17));
    }
    return messageLabel_;
}

const std::shared_ptr<ui::Button>& CommonPopup::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = std::make_shared<ui::Button>();
        // Cancel is the outlined button: white fill, a half-point border and brand-coloured text,
        // the reverse of OK below.
        cancelButton_->layer().setBorderWidth(0.5);
        cancelButton_->layer().setCornerRadius(5);
        cancelButton_->setBackgroundColor(Colors::white());
        cancelButton_->setTitleColor(Colors::authenticateColor());
        cancelButton_->titleLabel()->setFont(ui::Font::systemFont(15));
        cancelButton_->layer().setBorderColor(Colors::authenticateColor());
    }
    return cancelButton_;
}

const std::shared_ptr<ui::Button>& CommonPopup::okButton() {
    if (!okButton_) {
        okButton_ = std::make_shared<ui::Button>();
        okButton_->layer().setCornerRadius(5);
        okButton_->setTitleColor(Colors::white());
        okButton_->setBackgroundColor(Colors::authenticateColor());
        okButton_->titleLabel()->setFont(ui::Font::systemFont(15));
    }
    return okButton_;
}

const std::shared_ptr<ui::StackView>& CommonPopup::stackContentView() {
    if (!stackContentView_) {
        stackContentView_ = std::make_shared<ui::StackView>();
        stackContentView_->setDistribution(ui::StackViewDistribution::fill);
        stackContentView_->setAlignment(ui::StackViewAlignment::fill);
        stackContentView_->setAxis(ui::Axis::vertical);
        stackContentView_->setSpacing(widthRatio(10));
    }
    return stackContentView_;
}

const std::shared_ptr<ui::View>& CommonPopup::contentAlertView() {
    // Made by the shared popup helpers, so this card and dimming layer match the list sheets'.
    if (!contentAlertView_) contentAlertView_ = makePopupCard();
    return contentAlertView_;
}

const std::shared_ptr<ui::View>& CommonPopup::dimmedBackgroundView() {
    if (!dimmedBackgroundView_) dimmedBackgroundView_ = makeDimmedBackground();
    return dimmedBackgroundView_;
}

void CommonPopup::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    initLayout();
}

void CommonPopup::initLayout() {
    auto root = view();
    // The dimming layer is added first so the card is drawn above it.
    addSubviews(*root, {dimmedBackgroundView(), contentAlertView()});
    addSubviews(*contentAlertView(), {stackContentView()});

    layout::make(dimmedBackgroundView(), [](layout::Maker& m) {
        m.trailing.leading.top.equalToSuperview();
        m.bottom.equalToSuperview();
    });
    layout::make(contentAlertView(), [](layout::Maker& m) {
        m.center.equalToSuperview();
        // The width is fixed and the minimum height has low priority, so the stack's content sets
        // the card's height.
        m.width.equalTo(widthRatioIphoneX(300));
        m.height.greaterThanOrEqualTo(heightRatio(100)).priority(layout::Priority::low);
    });
    layout::make(stackContentView(), [](layout::Maker& m) { m.edges.equalToSuperview().inset(widthRatio(15)); });

    // Cancel comes first, so it sits on the left; fillEqually gives both buttons the same width.
    auto buttonRow = ui::StackView::make({cancelButton(), okButton()});
    buttonRow->setAxis(ui::Axis::horizontal);
    buttonRow->setAlignment(ui::StackViewAlignment::center);
    buttonRow->setDistribution(ui::StackViewDistribution::fillEqually);
    buttonRow->setSpacing(widthRatio(20));
    stackContentView()->addArrangedSubview(messageLabel());
    stackContentView()->addArrangedSubview(buttonRow);

    // The popup hands its buttons a weak handle to itself, which it has only once it is owned.
    std::weak_ptr<ViewController> weak = weak_from_this();
    // The popup and the button are both held weakly, so a tap after either is released does
    // nothing.
    okButton()->addTarget(ui::ControlEvent::touchUpInside, [weak, button = std::weak_ptr(okButton())] {
        auto self = std::static_pointer_cast<CommonPopup>(weak.lock());
        if (auto sender = button.lock(); self && sender) self->didOk(*sender);
    });
    cancelButton()->addTarget(ui::ControlEvent::touchUpInside, [weak, button = std::weak_ptr(cancelButton())] {
        auto self = std::static_pointer_cast<CommonPopup>(weak.lock());
        if (auto sender = button.lock(); self && sender) self->didCancel(*sender);
    });
}

// The callback runs as the dismissal's completion, so it finds the popup gone.
void CommonPopup::didOk(ui::Button&) {
    // With no completion set, the popup is only dismissed.
    if (okCommpletion)
        dismiss(true, okCommpletion);
    else
        dismiss(true);
}

// Mirrors didOk, using the Cancel completion.
void CommonPopup::didCancel(ui::Button&) {
    if (cancelCommpletion)
        dismiss(true, cancelCommpletion);
    else
        dismiss(true);
}

}  // namespace quelvo
