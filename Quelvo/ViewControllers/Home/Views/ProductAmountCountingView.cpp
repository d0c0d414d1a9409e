#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Number.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Views/StepperControls.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextField.hpp"

#include <algorithm>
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
        amountTextField_->setText(std::to_string(counterAmount_));
    }
    return amountTextField_;
}

void ProductAmountCountingView::setupUI() {
    setBackgroundColor(Colors::customGaryColor());

    auto controls = ui::StackView::make({labelMinus(), amountTextField(), labelPlus()});
    controls->setAxis(ui::Axis::horizontal);
    controls->setAlignment(ui::StackViewAlignment::center);
    controls->setDistribution(ui::StackViewDistribution::equalCentering);
    controls->setSpacing(3);
    auto controlContainer = std::make_shared<ui::View>();
    controlContainer->addSubview(controls);

    auto row = ui::StackView::make({labelTitleAmount(), controlContainer});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::fill);
    row->setDistribution(ui::StackViewDistribution::fill);
    row->setBackgroundColor(ui::Color::white());
    row->setLayoutMargins({0, widthRatio(15), 0, 0});
    row->setLayoutMarginsRelativeArrangement(true);
    addSubview(row);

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
        m.height.equalTo(heightRatio(50));
    });
}

void ProductAmountCountingView::setCounterAmount(int64_t amount) {
    counterAmount_ = amount;
    amountTextField()->setText(std::to_string(amount));
}

void ProductAmountCountingView::handleMinusTapped() {
    if (counterAmount_ <= minimumAmount) return;
    setCounterAmount(counterAmount_ - 1);
    if (auto minus = didMinus) minus(counterAmount_);
}

void ProductAmountCountingView::handlePlusTapped() {
    if (counterAmount_ >= maximumAmount) return;
    setCounterAmount(counterAmount_ + 1);
    if (auto plus = didPlus) plus(counterAmount_);
}

void ProductAmountCountingView::textFieldBeginEdit() {
    if (auto began = textFieldDidBeginEdit) began();
}

// Only a number above the range is taken while typing; anything else waits for the end of editing.
void ProductAmountCountingView::textFieldEditingChangedValue() {
    auto typed = typedNumber(amountTextField()->text().value_or(""));
    if (typed && *typed > maximumAmount) setCounterAmount(maximumAmount);
}

// The listener hears of the end once the quantity is taken, so a total it shows follows the field.
void ProductAmountCountingView::textFieldEndEdit() {
    auto typed = typedNumber(amountTextField()->text().value_or(""));
    setCounterAmount(typed ? std::clamp(*typed, minimumAmount, maximumAmount) : minimumAmount);
    if (auto ended = textFieldDidEndEdit) ended();
}

}  // namespace quelvo
