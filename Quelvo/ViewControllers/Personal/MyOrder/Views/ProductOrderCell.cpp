/*
 * One product line of an order: a horizontal stack fills the content view, with the numbered,
 * wrapping name on the left and the quantity and unit price on the right, and a hairline runs
 * along the bottom. The accessors build the parts lazily. The constructor builds the layout once
 * through awakeFromNib, and bindData only rewrites the two texts, so a reused cell keeps its
 * layout.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/ProductOrderCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Models/Order/OrderDetail.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Both texts share this look, light 14-point black; each call returns a new label.
std::shared_ptr<ui::Label> lineLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
    label->setTextColor(Colors::black());
    return label;
}

}  // namespace

ProductOrderCell::ProductOrderCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    // Qualified, so the constructor runs this class's awakeFromNib and, from it, this class's
    // setupUI; a subclass override is not reached during construction.
    ProductOrderCell::awakeFromNib();
}

ProductOrderCell::ProductOrderCell(const ui::Coder&) : ProductOrderCell() {}

void ProductOrderCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::Label>& ProductOrderCell::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = lineLabel();
        // Zero lines lets a long name wrap, and because the stack is pinned to every edge, the
        // cell grows with it.
        labelTitle_->setNumberOfLines(0);
    }
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& ProductOrderCell::labelMoney() {
    if (!labelMoney_) {
        labelMoney_ = lineLabel();
        labelMoney_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelMoney_;
}

const std::shared_ptr<ui::View>& ProductOrderCell::lineView() {
    if (!lineView_) {
        lineView_ = std::make_shared<ui::View>();
        lineView_->setBackgroundColor(Colors::colorSilverGround());
    }
    return lineView_;
}

void ProductOrderCell::setupUI() {
    contentView()->setBackgroundColor(ui::Color::clear());
    auto labels = ui::StackView::make({labelTitle(), labelMoney()});
    labels->setAxis(ui::Axis::horizontal);
    labels->setAlignment(ui::StackViewAlignment::fill);
    labels->setDistribution(ui::StackViewDistribution::fill);
    labels->setSpacing(10);
    contentView()->addSubview(labels);
    layout::make(labels, [](layout::Maker& m) { m.edges.equalToSuperview(); });
    contentView()->addSubview(lineView());
    layout::make(lineView(), [](layout::Maker& m) {
        m.height.equalTo(0.5);
        m.bottom.leading.trailing.equalToSuperview();
    });
}

// and_ counts from 0. For example, and_ 2 with name "Tea" and quantity 4 shows "3. Tea" and "x4x"
// followed by the formatted price. A missing name shows "3. ", a missing quantity shows 0, and a
// missing price shows the literal "0đ".
void ProductOrderCell::bindData(const OrderDetail& with, int64_t and_) {
    labelTitle()->setText(std::to_string(and_ + 1) + ". " + with.ProductName.value_or(""));
    labelMoney()->setText("x" + std::to_string(with.Quantity.value_or(0)) + "x" +
                          (with.Price ? formatMoney(*with.Price) : std::string("0đ")));
}

}  // namespace quelvo
