/*
 * Shows the money summary of one order: the subtotal, shipping with a policy button, a promotion
 * row and the amount to pay. Each is a horizontal label pair inside one vertical stack. Labels are
 * created lazily by getters that call buildIfNeeded first, and setupUI places them. setupData
 * passes the order's total, item count and voucher-dependent discount to showOrderTotals together
 * with the labels. Taps on the policy button reach the owner through didTapDeliveryTermInfo.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderInfoView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderTotals.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Label factory that takes optional initial text; passing {} starts the label with no text.
std::shared_ptr<ui::Label> label(std::optional<std::string> text, const std::shared_ptr<const ui::Color>& color,
                                 double fontSize, ui::Font::Weight weight, ui::TextAlignment alignment) {
    auto made = std::make_shared<ui::Label>();
    made->setText(std::move(text));
    made->setTextColor(color);
    made->setFont(ui::Font::systemFont(fontSize, weight));
    made->setTextAlignment(alignment);
    return made;
}

// Puts the left and right views side by side, 10 apart, both filling the row's height.
std::shared_ptr<ui::StackView> row(const std::shared_ptr<ui::View>& left, const std::shared_ptr<ui::View>& right) {
    auto stack = ui::StackView::make({left, right});
    stack->setAxis(ui::Axis::horizontal);
    stack->setSpacing(10);
    stack->setAlignment(ui::StackViewAlignment::fill);
    stack->setDistribution(ui::StackViewDistribution::fill);
    return stack;
}

constexpr auto regular = ui::Font::Weight::regular;
constexpr auto light = ui::Font::Weight::light;

}  // namespace

MyOrderInfoView::MyOrderInfoView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// Building from a coder is unsupported and ends the process.
MyOrderInfoView::MyOrderInfoView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& MyOrderInfoView::labelMoney() {
    buildIfNeeded();
    if (!labelMoney_) labelMoney_ = label({}, Colors::normalTextColor(), 14, light, ui::TextAlignment::right);
    return labelMoney_;
}

const std::shared_ptr<ui::Label>& MyOrderInfoView::labelTotalAmount() {
    buildIfNeeded();
    if (!labelTotalAmount_) labelTotalAmount_ = label({}, Colors::mainColor(), 15, light, ui::TextAlignment::left);
    return labelTotalAmount_;
}

const std::shared_ptr<ui::Label>& MyOrderInfoView::labelPromosMoney() {
    buildIfNeeded();
    if (!labelPromosMoney_)
        labelPromosMoney_ = label({}, Colors::customGreenColor(), 14, light, ui::TextAlignment::right);
    return labelPromosMoney_;
}

const std::shared_ptr<ui::StackView>& MyOrderInfoView::stackPromos() {
    buildIfNeeded();
    if (!stackPromos_) {
        stackPromos_ = row(label("Khuyến mãi", Colors::customGreenColor(), 14, regular, ui::TextAlignment::natural),
                           labelPromosMoney());
        // Starts hidden; setupData passes this row to showOrderTotals along with the discount.
        stackPromos_->setHidden(true);
    }
    return stackPromos_;
}

const std::shared_ptr<ui::Label>& MyOrderInfoView::labelTotalMoney() {
    buildIfNeeded();
    if (!labelTotalMoney_) labelTotalMoney_ = label({}, Colors::mainColor(), 14, light, ui::TextAlignment::right);
    return labelTotalMoney_;
}

const std::shared_ptr<ui::Button>& MyOrderInfoView::buttonTermDelivery() {
    buildIfNeeded();
    if (!buttonTermDelivery_) {
        buttonTermDelivery_ = std::make_shared<ui::Button>();
        buttonTermDelivery_->setTitle("Chính sách vận chuyển");
        buttonTermDelivery_->titleLabel()->setFont(ui::Font::systemFont(13));
        buttonTermDelivery_->setTitleColor(Colors::mainColor());
        buttonTermDelivery_->setImage(requiredImage("ic_info"));
        buttonTermDelivery_->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
        changeToColor(*buttonTermDelivery_->imageView(), Colors::mainColor());
        // Shifts the icon widthRatio(183) in from the left edge of a button that setupUI makes
        // widthRatio(210) wide, which puts the icon near the right end.
        buttonTermDelivery_->setImageEdgeInsets({0, widthRatio(183), 0, 0});
        // Each touch-up inside runs didTapDeliveryVatButton, which forwards to
        // didTapDeliveryTermInfo.
        addTarget(*buttonTermDelivery_, ui::ControlEvent::touchUpInside, *this,
                  &MyOrderInfoView::didTapDeliveryVatButton);
    }
    return buttonTermDelivery_;
}

void MyOrderInfoView::setupUI() {
    auto shipping = label("Phí vận chuyển", Colors::normalTextColor(), 14, regular, ui::TextAlignment::natural);
    // The shipping row pairs its caption with the policy button; no fee amount is shown.
    auto shippingRow = row(shipping, buttonTermDelivery());
    setConstraintWidthAndHeight(*buttonTermDelivery(), widthRatio(210), heightRatio(20));
    auto rows = ui::StackView::make(
        {row(label("Tạm tính", Colors::normalTextColor(), 14, regular, ui::TextAlignment::natural), labelMoney()),
         shippingRow, stackPromos(), row(labelTotalAmount(), labelTotalMoney())});
    rows->setAxis(ui::Axis::vertical);
    rows->setSpacing(5);
    rows->setAlignment(ui::StackViewAlignment::fill);
    rows->setDistribution(ui::StackViewDistribution::fill);
    addSubview(rows);
    // Every edge of the stack sits widthRatio(10) inside this view, the top and bottom edges
    // included.
    layout::make(rows, [](layout::Maker& m) { m.edges.equalToSuperview().inset(widthRatio(10)); });
    // Centres the caption vertically within the shipping row, beside the button, which is
    // heightRatio(20) high.
    layout::make(shipping, [](layout::Maker& m) { m.centerY.equalToSuperview(); });
}

void MyOrderInfoView::setupData(const std::optional<OrderData>& with) {
    // With no order, a default-built OrderData is summed, so showOrderTotals still runs and the
    // labels it receives are refreshed.
    const OrderData order = with.value_or(OrderData{});
    // Only an order with a voucher shows (and subtracts) its discount.
    const auto discount = order.Voucher ? std::optional(order.Discount.value_or(0)) : std::nullopt;
    showOrderTotals(order.totalPriceDouble(), order.totalQuantity(), discount, *labelMoney(), *labelTotalAmount(),
                    *stackPromos(), *labelPromosMoney(), *labelTotalMoney());
    // The clearing comes after showOrderTotals so that its output cannot overwrite the blanks;
    // labelTotalAmount and the promotion row keep what it set for the empty order.
    if (!with) {
        // No order: nothing to sum, so no amounts.
        labelMoney()->setText(std::nullopt);
        labelTotalMoney()->setText(std::nullopt);
    }
}

void MyOrderInfoView::didTapDeliveryVatButton() {
    // Calls a copy of the handler, so nothing happens when it is unset.
    if (auto tap = didTapDeliveryTermInfo) tap();
}

}  // namespace quelvo
