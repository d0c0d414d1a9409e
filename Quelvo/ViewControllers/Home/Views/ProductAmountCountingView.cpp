#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TextField.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace quelvo {

namespace {

// The field's text as a whole number: an optional sign and ASCII digits, nothing else. A number
// beyond 64 bits stays at the nearest end, so a very long number still reads as "above 100".
std::optional<int64_t> typedNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    constexpr auto largest = uint64_t(std::numeric_limits<int64_t>::max());
    if (error == std::errc::result_out_of_range || value > largest)
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return negative ? -int64_t(value) : int64_t(value);
}

}  // namespace

ProductAmountCountingView::ProductAmountCountingView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

ProductAmountCountingView::ProductAmountCountingView(const ui::Coder&) {
    fatal("init(coder:) has not been implemented");
}

std::shared_ptr<ui::Label> ProductAmountCountingView::makeStepLabel(const char* text,
                                                                    void (ProductAmountCountingView::*action)()) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setTextAlignment(ui::TextAlignment::center);
    label->layer().setCornerRadius(heightRatio(13));
    label->layer().setBorderWidth(0.5);
    label->layer().setBorderColor(Colors::authenticateColor());
    label->setUserInteractionEnabled(true);
    std::weak_ptr<ui::View> weak = weak_from_this();
    label->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak, action](ui::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<ProductAmountCountingView>(weak.lock())) ((*self).*action)();
    }));
    return label;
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
    if (!labelMinus_) labelMinus_ = makeStepLabel("-", &ProductAmountCountingView::handleMinusTapped);
    return labelMinus_;
}

const std::shared_ptr<ui::Label>& ProductAmountCountingView::labelPlus() {
    buildIfNeeded();
    if (!labelPlus_) labelPlus_ = makeStepLabel("+", &ProductAmountCountingView::handlePlusTapped);
    return labelPlus_;
}

const std::shared_ptr<ui::TextField>& ProductAmountCountingView::amountTextField() {
    buildIfNeeded();
    if (!amountTextField_) {
        amountTextField_ = std::make_shared<ui::TextField>();
        amountTextField_->setText(std::to_string(counterAmount_));
        amountTextField_->setTextColor(Colors::authenticateColor());
        amountTextField_->setTextAlignment(ui::TextAlignment::center);
        amountTextField_->setKeyboardType(ui::KeyboardType::numberPad);
        amountTextField_->layer().setCornerRadius(heightRatio(5));
        amountTextField_->layer().setBorderWidth(0.5);
        amountTextField_->layer().setBorderColor(Colors::authenticateColor());
        std::weak_ptr<ui::View> weak = weak_from_this();
        auto on = [weak](void (ProductAmountCountingView::*action)()) {
            return [weak, action] {
                if (auto self = std::static_pointer_cast<ProductAmountCountingView>(weak.lock())) ((*self).*action)();
            };
        };
        auto& field = *amountTextField_;
        field.addTarget(ui::ControlEvent::editingDidBegin, on(&ProductAmountCountingView::textFieldBeginEdit));
        field.addTarget(ui::ControlEvent::editingChanged, on(&ProductAmountCountingView::textFieldEditingChangedValue));
        field.addTarget(ui::ControlEvent::editingDidEnd, on(&ProductAmountCountingView::textFieldEndEdit));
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
    setCounterAmount(typed && *typed >= minimumAmount ? std::min(*typed, maximumAmount) : minimumAmount);
    if (auto ended = textFieldDidEndEdit) ended();
}

}  // namespace quelvo
