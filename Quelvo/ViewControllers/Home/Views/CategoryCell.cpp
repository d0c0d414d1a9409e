/*
 * Builds a chip cell: a vertical stack of a name label and a thin underline, pinned to the content
 * view's top, bottom and horizontal centre. show writes the name and hides the underline unless
 * the item is selected; both bind methods route through it. preferredLayoutAttributesFitting
 * forces a layout, then reports the stack's fitted width, so self-sizing cells take the width of
 * their name.
 */
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"

#include "Quelvo/Commons/OrderHeaderData.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Product/ProductCategory.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

#include <cmath>

namespace quelvo {

CategoryCell::CategoryCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) { setupUI(); }

CategoryCell::CategoryCell(const ui::Coder&) { setupUI(); }

const std::shared_ptr<ui::Label>& CategoryCell::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setTextColor(ui::Color::white());
        labelTitle_->setTextAlignment(ui::TextAlignment::center);
        // White, centred, medium 14-point text.
        labelTitle_->setFont(ui::Font::systemFont(14, ui::Font::Weight::medium));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::View>& CategoryCell::bottomLineView() {
    if (!bottomLineView_) {
        bottomLineView_ = std::make_shared<ui::View>();
        bottomLineView_->setBackgroundColor(ui::Color::white());
    }
    return bottomLineView_;
}

const std::shared_ptr<ui::StackView>& CategoryCell::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        // Vertical with zero spacing, so the underline sits directly beneath the text; centre
        // alignment lets each child keep its own width.
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(0);
    }
    return contentStackView_;
}

void CategoryCell::setupUI() {
    contentStackView()->addArrangedSubview(labelTitle());
    contentStackView()->addArrangedSubview(bottomLineView());
    contentView()->addSubview(contentStackView());
    // Held at the top, the bottom and the centre only: the stack is as wide as the name.
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.top.equalToSuperview();
        m.centerX.equalToSuperview();
        // A 5-unit gap below the stack.
        m.bottom.equalToSuperview().offset(-heightRatio(5));
    });
    auto title = labelTitle();
    layout::make(bottomLineView(), [&](layout::Maker& m) {
        // The underline is 2 points high and exactly as wide as the label, so it follows the
        // name's length.
        m.height.equalTo(2);
        m.width.equalTo(title);
    });
}

void CategoryCell::show(const std::optional<std::string>& name, const std::optional<bool>& isSelected) {
    labelTitle()->setText(name);
    // The underline is hidden unless isSelected is true; none counts as false.
    bottomLineView()->setHidden(!isSelected.value_or(false));
}

// Categories and order headers both carry Name and isSelected, so both bind the same way.
void CategoryCell::bindDataCategory(const ProductCategory& with) { show(with.Name, with.isSelected); }

void CategoryCell::bindDataOrderHeader(const OrderHeaderData& with) { show(with.Name, with.isSelected); }

ui::CollectionViewLayoutAttributes CategoryCell::preferredLayoutAttributesFitting(
    const ui::CollectionViewLayoutAttributes& layoutAttributes) {
    // Forces a layout pass first, so the label's current text is measured, not the text of a
    // previous item.
    setNeedsLayout();
    layoutIfNeeded();
    // The stack, not the content view: only the stack's width follows the name (the content view
    // is held to it by its centre alone).
    const ui::Size fitted = contentStackView()->systemLayoutSizeFitting(layoutAttributes.frame.size);
    auto attributes = layoutAttributes;
    // Only the width changes, rounded up; for example, a fitted 57.3 becomes 58. The given height
    // is kept.
    attributes.frame.size.width = std::ceil(fitted.width);
    return attributes;
}

}  // namespace quelvo
