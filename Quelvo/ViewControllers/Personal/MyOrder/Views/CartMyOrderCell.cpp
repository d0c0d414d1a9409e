/*
 * Lays out and fills one order line inside an order card. Lazily made labels form a vertical
 * stack: the product name over a horizontal row of unit price and quantity. The stack is built
 * once when the cell is constructed, and bindData refills the labels for each line.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/CartMyOrderCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Order/OrderDetail.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Makes a wrapping label in the shared text colour at the given system font size; zero lines means
// no limit on wrapping.
std::shared_ptr<ui::Label> lineLabel(double fontSize) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(fontSize));
    label->setTextColor(Colors::authenticateColor());
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

CartMyOrderCell::CartMyOrderCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    // Builds the stacks at construction, so a cell is already laid out before its first bindData.
    CartMyOrderCell::awakeFromNib();
}

// Ignores the coder and builds the same layout as the default constructor.
CartMyOrderCell::CartMyOrderCell(const ui::Coder&) : CartMyOrderCell() {}

void CartMyOrderCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::Label>& CartMyOrderCell::labelTitle() {
    if (!labelTitle_) labelTitle_ = lineLabel(14);
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& CartMyOrderCell::labelPrice() {
    if (!labelPrice_) labelPrice_ = lineLabel(13);
    return labelPrice_;
}

const std::shared_ptr<ui::Label>& CartMyOrderCell::labelAmount() {
    if (!labelAmount_) {
        labelAmount_ = lineLabel(13);
        labelAmount_->setTextAlignment(ui::TextAlignment::left);
    }
    return labelAmount_;
}

void CartMyOrderCell::setupUI() {
    auto priceRow = ui::StackView::make({labelPrice(), labelAmount()});
    priceRow->setAxis(ui::Axis::horizontal);
    priceRow->setAlignment(ui::StackViewAlignment::fill);
    priceRow->setDistribution(ui::StackViewDistribution::fill);
    auto text = ui::StackView::make({labelTitle(), priceRow});
    text->setAxis(ui::Axis::vertical);
    text->setAlignment(ui::StackViewAlignment::fill);
    text->setDistribution(ui::StackViewDistribution::fill);
    contentView()->addSubview(text);
    layout::make(text, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(5));
        m.bottom.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(45));
    });
    auto title = labelTitle();
    // The price takes 0.6 of the title's width, and under fill distribution the amount label gets
    // what remains of the row.
    layout::make(labelPrice(), [&](layout::Maker& m) { m.width.equalTo(title).multipliedBy(0.6); });
}

void CartMyOrderCell::bindData(const OrderDetail& with) {
    labelTitle()->setText(with.ProductName);
    labelPrice()->setText(with.Price ? std::optional(formatMoney(*with.Price)) : std::nullopt);
    // A missing quantity reads as zero: with Quantity unset the label shows "SL: 0".
    labelAmount()->setText("SL: " + std::to_string(with.Quantity.value_or(0)));
}

}  // namespace quelvo
