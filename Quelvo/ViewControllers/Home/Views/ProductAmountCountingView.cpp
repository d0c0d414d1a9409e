/*
 * Builds the quantity row: a title on the left and minus, field and plus controls centred on the
 * right. counter_ holds the quantity; every change to the field goes through it, and showCounter
 * writes its value back. Minus and plus step the counter and report the new value through didMinus
 * or didPlus. While typing, takeWhileTyping decides whether to rewrite the field; at the end,
 * takeTyped settles the value and textFieldDidEndEdit fires.
 */
#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Views/StepperControls.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextField.hpp"

#include <string>

namespace quelvo {

ProductAmountCountingView::ProductAmountCountingView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

ProductAmountCountingView::ProductAmountCountingView(const ui::Coder&) {
    fatal("init(coder:) has not been implemented");
}

const std::shared_ptr<ui::Label>& ProductAmountCountingView::labelTitleAmount() {
    buildIfNeeded();
    if (!labelTitleAmount_) {
        labelTitleAmount_ = std::make_shared<ui::Label>();
        labelTitleAmount_->setText("Số lượng");
        labelTitleAmount_->setTextColor(Colors::authenticateColor());
        labelTitleAmount_->setFont(ui::Font::systemFont(15, ui::Font::Weight::medium));
    }
    return labelTitleAmount_;
}

const std::shared_ptr<ui::Label>& ProductAmountCountingView::labelMinus() {
    buildIfNeeded();
    // A tappable "-" label bound to handleMinusTapped through weakAction.
    if (!labelMinus_) labelMinus_ = makeStepLabel("-", weakAction(*this, &ProductAmountCountingView::handleMinusTapped));
    return labelMinus_;
}

const std::shared_ptr<ui::Label>& ProductAmountCountingView::labelPlus() {
    buildIfNeeded();
    if (!labelPlus_) labelPlus_ = makeStepLabel("+", weakAction(*this, &ProductAmountCountingView::handlePlusTapped));
    return labelPlus_;
}

const std::shared_ptr<ui::TextField>& ProductAmountCountingView::amountTextField() {
    buildIfNeeded();
    if (!amountTextField_) {
        amountTextField_ = makeAmountTextField(weakAction(*this, &ProductAmountCountingView::textFieldBeginEdit),
                                               weakAction(*this, &ProductAmountCountingView::textFieldEditingChangedValue),
                                               weakAction(*this, &ProductAmountCountingView::textFieldEndEdit));
        // The field starts showing the counter's current value.
        amountTextField_->setText(std::to_string(counter_.value()));
    }
    return amountTextField_;
}

void ProductAmountCountingView::setupUI() {
    // The grey background shows only in the 10-unit bands above and below the white row.
    setBackgroundColor(Colors::customGaryColor());

    auto controls = ui::StackView::make({labelMinus(), amountTextField(), labelPlus()});
    controls->setAxis(ui::Axis::horizontal);
    controls->setAlignment(ui::StackViewAlignment::center);
    controls->setDistribution(ui::StackViewDistribution::equalCentering);
    controls->setSpacing(3);
    // The controls sit in a plain container, so they can be centred at a fixed width while the
    // row's fill distribution stretches the container.
    auto controlContainer = std::make_shared<ui::View>();
    controlContainer->addSubview(controls);

    auto row = ui::StackView::make({labelTitleAmount(), controlContainer});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::fill);
    row->setDistribution(ui::StackViewDistribution::fill);
    row->setBackgroundColor(ui::Color::white());
    // A 15-unit left margin inside the row, applied to its arranged views.
    row->setLayoutMargins({0, widthRatio(15), 0, 0});
    row->setLayoutMarginsRelativeArrangement(true);
    addSubview(row);

    // The step buttons are 26-unit squares, the field is 50 by 35, and the title is fixed at 65
    // wide.
    setConstraintWidthAndHeight(*labelMinus(), heightRatio(26), heightRatio(26));
    setConstraintWidthAndHeight(*labelPlus(), heightRatio(26), heightRatio(26));
    setConstraintWidthAndHeight(*amountTextField(), heightRatio(50), heightRatio(35));
    setConstraintWidth(*labelTitleAmount(), widthRatio(65));
    layout::make(controls, [](layout::Maker& m) {
        m.center.equalToSuperview();
        m.width.equalTo(widthRatio(150));
    });
    layout::make(row, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.bottom.equalToSuperview().offset(-heightRatio(10));
        m.leading.trailing.equalToSuperview();
        // A 50-unit row plus 10 above and below makes the whole view 70 height units tall.
        m.height.equalTo(heightRatio(50));
    });
}

// The only place the field's text is written from the counter.
void ProductAmountCountingView::showCounter() { amountTextField()->setText(std::to_string(counter_.value())); }

void ProductAmountCountingView::handleMinusTapped() {
    // If stepDown reports no step, neither the field nor the listener changes.
    if (!counter_.stepDown()) return;
    showCounter();
    if (auto minus = didMinus) minus(counter_.value());
}

void ProductAmountCountingView::handlePlusTapped() {
    // Same as minus: no step means no redraw and no callback.
    if (!counter_.stepUp()) return;
    showCounter();
    if (auto plus = didPlus) plus(counter_.value());
}

void ProductAmountCountingView::textFieldBeginEdit() {
    if (auto began = textFieldDidBeginEdit) began();
}

void ProductAmountCountingView::textFieldEditingChangedValue() {
    // The field is rewritten only when takeWhileTyping returns true; otherwise the typed text
    // stays as entered.
    if (counter_.takeWhileTyping(amountTextField()->text().value_or(""))) showCounter();
}

// The listener hears of the end once the quantity is taken, so a total it shows follows the field.
// A field without a number starts again from the least.
void ProductAmountCountingView::textFieldEndEdit() {
    // An empty field is passed as empty text.
    counter_.takeTyped(amountTextField()->text().value_or(""), QuantityCounter::minimum);
    // The field then shows the settled quantity, not the raw typed text.
    showCounter();
    if (auto ended = textFieldDidEndEdit) ended();
}

}  // namespace quelvo
