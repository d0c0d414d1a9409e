/*
 * Lays out a cart line card for the order summary list and fills it from a CartData. The getters
 * make the views lazily. setupUI runs once from the constructor through awakeFromNib and nests
 * them as the card, a column, and a first line of title and price. bindData then only sets the
 * texts and the option line's visibility, so a reused cell shows the new line's values.
 */
#include "Quelvo/ViewControllers/Order/Views/OrderItemCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// The shared look for all three labels: 15-point system font in the normal text colour.
std::shared_ptr<ui::Label> rowLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(15));
    label->setTextColor(Colors::normalTextColor());
    return label;
}

}  // namespace

OrderItemCell::OrderItemCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    // The qualified call runs this class's awakeFromNib, and through it setupUI, while the object
    // is still being constructed.
    OrderItemCell::awakeFromNib();
}

// An archived cell is built through the default constructor, so it gets the same layout.
OrderItemCell::OrderItemCell(const ui::Coder&) : OrderItemCell() {}

void OrderItemCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::View>& OrderItemCell::viewBoundContent() {
    if (!viewBoundContent_) {
        viewBoundContent_ = std::make_shared<ui::View>();
        viewBoundContent_->setBackgroundColor(Colors::white());
        auto& layer = viewBoundContent_->layer();
        layer.setCornerRadius(5);
        layer.setShadowColor(ui::Color::lightGray());
        layer.setShadowOpacity(0.5);
        layer.setShadowOffset({0, 0});
        layer.setShadowRadius(5);
        // Shadows are drawn outside the layer's bounds, so clipping has to stay off or the shadow
        // would not show.
        layer.setMasksToBounds(false);
    }
    return viewBoundContent_;
}

const std::shared_ptr<ui::Label>& OrderItemCell::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = rowLabel();
        labelTitle_->setNumberOfLines(0);
    }
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& OrderItemCell::labelSubTitle() {
    if (!labelSubTitle_) {
        labelSubTitle_ = rowLabel();
        labelSubTitle_->setNumberOfLines(1);
    }
    return labelSubTitle_;
}

const std::shared_ptr<ui::Label>& OrderItemCell::labelMoney() {
    if (!labelMoney_) {
        labelMoney_ = rowLabel();
        labelMoney_->setNumberOfLines(1);
        labelMoney_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelMoney_;
}

void OrderItemCell::setupUI() {
    contentView()->addSubview(viewBoundContent());
    // The card fills the content view, and the column inside it is inset by heightRatio(10) on
    // every side, which gives the automatic row height its padding.
    layout::make(viewBoundContent(), [](layout::Maker& m) { m.edges.equalToSuperview(); });

    auto firstLine = ui::StackView::make({labelTitle(), labelMoney()});
    firstLine->setAxis(ui::Axis::horizontal);
    firstLine->setAlignment(ui::StackViewAlignment::fill);
    firstLine->setDistribution(ui::StackViewDistribution::fill);
    firstLine->setSpacing(10);
    // The price keeps its width; a long name wraps instead.
    labelMoney()->setContentCompressionResistancePriority(ui::LayoutPriority{760}, ui::Axis::horizontal);
    labelMoney()->setContentHuggingPriority(ui::LayoutPriority{760}, ui::Axis::horizontal);

    auto column = ui::StackView::make({firstLine, labelSubTitle()});
    column->setAxis(ui::Axis::vertical);
    column->setAlignment(ui::StackViewAlignment::fill);
    column->setDistribution(ui::StackViewDistribution::fill);
    column->setSpacing(10);
    viewBoundContent()->addSubview(column);
    layout::make(column, [](layout::Maker& m) { m.edges.equalToSuperview().inset(heightRatio(10)); });
}

void OrderItemCell::bindData(const CartData& with, int64_t index) {
    // A missing quantity counts as one and a missing name as empty. Index 2, name "Trà" and
    // quantity 3 give "3. Trà x3", while a quantity of 1 drops the suffix.
    const int64_t quantity = with.Quantity.value_or(1);
    std::string title = std::to_string(index + 1) + ". " + with.Name.value_or("");
    if (quantity > 1) title += " x" + std::to_string(quantity);
    labelTitle()->setText(title);
    labelMoney()->setText(with.totalPrice());
    const std::string option = with.groupName();
    // An empty option hides the second line, so the column shrinks to the first line; the hidden
    // label keeps whatever text it had.
    labelSubTitle()->setHidden(option.empty());
    if (!option.empty()) labelSubTitle()->setText(option);
}

}  // namespace quelvo
