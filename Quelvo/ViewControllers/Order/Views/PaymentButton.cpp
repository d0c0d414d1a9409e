/*
 * Builds a button subclass whose visible content is its own icon-and-text row, with a clear inner
 * button laid over everything to catch taps. The getters make each subview once, setupUI arranges
 * them when the view is built, and setup only swaps the text and image. A tap on the overlay runs
 * didTapButton, which forwards it to didTap.
 */
#include "Quelvo/ViewControllers/Order/Views/PaymentButton.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

PaymentButton::PaymentButton(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

PaymentButton::PaymentButton(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& PaymentButton::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setNumberOfLines(0);
        labelTitle_->setTextAlignment(ui::TextAlignment::left);
        labelTitle_->setTextColor(Colors::authenticateColor());
        labelTitle_->setFont(ui::Font::systemFont(15, ui::Font::Weight::light));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::ImageView>& PaymentButton::iconImage() {
    buildIfNeeded();
    if (!iconImage_) {
        iconImage_ = std::make_shared<ui::ImageView>();
        iconImage_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconImage_;
}

const std::shared_ptr<ui::Button>& PaymentButton::button() {
    buildIfNeeded();
    if (!button_) {
        button_ = std::make_shared<ui::Button>();
        button_->setBackgroundColor(ui::Color::clear());
        // The inner button, not this control, is wired to the tap handler, because it is the view
        // laid over the row.
        quelvo::addTarget(*button_, ui::ControlEvent::touchUpInside, *this, &PaymentButton::didTapButton);
    }
    return button_;
}

void PaymentButton::setupUI() {
    // The base button's own title and image views join the tree on a refresh once it is owned;
    // refreshing now keeps them below the row.
    setTitle(title(ui::ControlState::normal));
    setConstraintWidthAndHeight(*iconImage(), heightRatio(30), heightRatio(30));
    auto row = ui::StackView::make({iconImage(), labelTitle()});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::center);
    row->setDistribution(ui::StackViewDistribution::fill);
    // The button is added after the row, so it lies above the row and covers the full frame. The
    // row is only centred vertically and does not set this control's height.
    addSubviews(*this, {row, button()});
    layout::make(row, [](layout::Maker& m) {
        m.leading.trailing.equalToSuperview();
        m.centerY.equalToSuperview();
    });
    layout::make(button(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
}

void PaymentButton::setup(const std::string& with, std::shared_ptr<const ui::Image> and_) {
    labelTitle()->setText(with);
    iconImage()->setImage(std::move(and_));
}

void PaymentButton::didTapButton() {
    // didTap is copied before the call, so it may be reassigned during the call; if it is unset,
    // the tap is ignored.
    if (auto tap = didTap) tap();
}

}  // namespace quelvo
