/*
 * A cart row that keeps its quantity in a QuantityCounter and mirrors it into the field and the
 * line price through showCounter. Each view accessor calls buildIfNeeded before making its view;
 * the build override runs setupUI, which assembles the row from those same accessors. bindData
 * copies the line and sets the counter. Steps and typing change the counter first, then
 * showCounter runs, and only then is the matching callback called.
 */
#include "Quelvo/ViewControllers/Cart/Views/CartCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Views/StepperControls.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextField.hpp"

#include <string>

namespace quelvo {

CartCell::CartCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BuiltWhenOwned(style, std::move(reuseIdentifier)) {}

// The coder is not read; the row is built like a default one.
CartCell::CartCell(const ui::Coder&) : CartCell() {}

const std::shared_ptr<ui::ImageView>& CartCell::productImageView() {
    buildIfNeeded();
    if (!productImageView_) {
        // This placeholder shows until bindData loads the line's thumbnail.
        productImageView_ = std::make_shared<ui::ImageView>(requiredImage("img_empty.png"));
        productImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
        productImageView_->layer().setCornerRadius(5);
        // Clipping is what makes the 5-point corner radius cut the picture; without it the image
        // would draw over the rounded corners.
        productImageView_->setClipsToBounds(true);
    }
    return productImageView_;
}

const std::shared_ptr<ui::Label>& CartCell::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setNumberOfLines(2);
        labelTitle_->setFont(ui::Font::boldSystemFont(15));
        labelTitle_->setTextColor(Colors::authenticateColor());
    }
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& CartCell::labelPrice() {
    buildIfNeeded();
    if (!labelPrice_) {
        labelPrice_ = std::make_shared<ui::Label>();
        labelPrice_->setTextAlignment(ui::TextAlignment::right);
        labelPrice_->setFont(ui::Font::systemFont(14, ui::Font::Weight::medium));
        labelPrice_->setTextColor(Colors::authenticateColor());
    }
    return labelPrice_;
}

const std::shared_ptr<ui::Label>& CartCell::labelMinus() {
    buildIfNeeded();
    // The − and + are labels made tappable by makeStepLabel, each routed to its handler.
    if (!labelMinus_) labelMinus_ = makeStepLabel("-", weakAction(*this, &CartCell::handleMinusTapped));
    return labelMinus_;
}

const std::shared_ptr<ui::Label>& CartCell::labelPlus() {
    buildIfNeeded();
    if (!labelPlus_) labelPlus_ = makeStepLabel("+", weakAction(*this, &CartCell::handlePlusTapped));
    return labelPlus_;
}

const std::shared_ptr<ui::TextField>& CartCell::amountTextField() {
    buildIfNeeded();
    if (!amountTextField_) {
        // The field's begin, change and end events go to the three handlers; the field first shows
        // the counter's current value.
        amountTextField_ = makeAmountTextField(weakAction(*this, &CartCell::textFieldBeginEdit),
                                               weakAction(*this, &CartCell::textFieldEditingChangedValue),
                                               weakAction(*this, &CartCell::textFieldEndEdit));
        amountTextField_->setText(std::to_string(counter_.value()));
    }
    return amountTextField_;
}

const std::shared_ptr<ui::Button>& CartCell::buttonDelete() {
    buildIfNeeded();
    if (!buttonDelete_) {
        buttonDelete_ = std::make_shared<ui::Button>();
        buttonDelete_->setImage(requiredImage("ic_close"));
        buttonDelete_->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
        // A tap completed inside the button runs tappedDelete, which only reports to didDelete.
        quelvo::addTarget(*buttonDelete_, ui::ControlEvent::touchUpInside, *this, &CartCell::tappedDelete);
    }
    return buttonDelete_;
}

void CartCell::setupUI() {
    // The −, field and + form the stepper under the title. The row puts the picture on the left,
    // the title and stepper in the middle and the price on the right.
    auto stepper = ui::StackView::make({labelMinus(), amountTextField(), labelPlus()});
    stepper->setAxis(ui::Axis::horizontal);
    stepper->setAlignment(ui::StackViewAlignment::center);
    stepper->setDistribution(ui::StackViewDistribution::equalCentering);
    stepper->setSpacing(3);

    auto info = ui::StackView::make({labelTitle(), stepper});
    info->setAxis(ui::Axis::vertical);
    info->setAlignment(ui::StackViewAlignment::fill);
    info->setDistribution(ui::StackViewDistribution::fill);

    auto row = ui::StackView::make({productImageView(), info, labelPrice()});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::top);
    row->setDistribution(ui::StackViewDistribution::equalSpacing);

    addSubviews(*contentView(), {row, buttonDelete()});
    layout::make(row, [](layout::Maker& m) {
        // The top and trailing inset is heightRatio(30). The delete button is heightRatio(25)
        // square at heightRatio(5) from the top-right corner, which adds up to the same 30, so the
        // button sits in the gap the row leaves.
        m.top.trailing.equalToSuperview().inset(heightRatio(30));
        m.leading.bottom.equalToSuperview().inset(widthRatio(10));
    });
    setConstraintWidthAndHeight(*productImageView(), widthRatio(75), widthRatio(75));
    // The info column is as wide as the stepper, widthRatio(160), and as tall as the picture.
    setConstraintWidthAndHeight(*info, widthRatio(160), widthRatio(75));
    setConstraintWidth(*stepper, widthRatio(160));
    setConstraintWidthAndHeight(*labelMinus(), heightRatio(26), heightRatio(26));
    setConstraintWidthAndHeight(*labelPlus(), heightRatio(26), heightRatio(26));
    setConstraintWidthAndHeight(*amountTextField(), heightRatio(50), heightRatio(30));
    setConstraintWidth(*labelPrice(), widthRatio(85));
    layout::make(buttonDelete(), [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(25));
        m.top.trailing.equalToSuperview().inset(heightRatio(5));
    });
}

void CartCell::bindData(const CartData& with) {
    cart_ = with;
    labelTitle()->setText(with.Name.value_or(""));
    // A missing quantity becomes 0, which the counter shows at the nearest end of its range, 1.
    counter_.set(with.Quantity.value_or(0));
    showCounter();
    // The image is loaded last; requiredImage supplies the fallback for a missing thumbnail.
    loadImage(*productImageView(), with.Thumbnail, requiredImage("img_empty.png"));
}

void CartCell::showCounter() {
    amountTextField()->setText(std::to_string(counter_.value()));
    // The price is the line's totalPrice for the row's own quantity. Before the first bind there
    // is no line, and the label is given no text.
    labelPrice()->setText(cart_ ? std::optional(cart_->totalPrice(counter_.value())) : std::nullopt);
}

void CartCell::handleMinusTapped() {
    // stepDown fails at the lower end, so a − at 1 neither redraws nor reports.
    if (!counter_.stepDown()) return;
    showCounter();
    // The callback is copied before it is called, so a handler that replaces didMinus does not
    // destroy the closure that is running.
    if (auto minus = didMinus) minus(counter_.value());
}

void CartCell::handlePlusTapped() {
    if (!counter_.stepUp()) return;
    showCounter();
    if (auto plus = didPlus) plus(counter_.value());
}

void CartCell::tappedDelete() {
    if (auto remove = didDelete) remove();
}

void CartCell::textFieldBeginEdit() {
    if (auto began = textFieldDidBeginEdit) began();
}

void CartCell::textFieldEditingChangedValue() {
    // This redraws only when the counter took the text at once, as with 250, which becomes 100
    // while typing; other numbers wait for the end of editing.
    if (counter_.takeWhileTyping(amountTextField()->text().value_or(""))) showCounter();
}

// The listener hears of the end once the quantity is taken, so it reads the row's new quantity.
void CartCell::textFieldEndEdit() {
    // The current quantity is the fallback: an empty field or one without a number keeps it, and
    // the redraw puts that quantity back in the field.
    counter_.takeTyped(amountTextField()->text().value_or(""), counter_.value());
    showCounter();
    if (auto ended = textFieldDidEndEdit) ended();
}

}  // namespace quelvo
