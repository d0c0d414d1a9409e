#include "platform/ui/CollectionViewCell.hpp"

namespace ui {

CollectionViewCell::CollectionViewCell(const Rect& frame)
    : CollectionReusableView(frame), contentView_(std::make_shared<View>(Rect{{}, frame.size})) {}

// A view under construction cannot be a parent yet, so the content view joins the cell once the
// cell is owned: on first use, or when the cell enters a tree or lays out.
void CollectionViewCell::attachContentView() const {
    if (contentView_->superview().get() == this || weak_from_this().expired()) return;
    auto self = std::const_pointer_cast<View>(shared_from_this());
    self->insertSubview(contentView_, 0);
    contentView_->setFrame(bounds());
}

const std::shared_ptr<View>& CollectionViewCell::contentView() const {
    attachContentView();
    return contentView_;
}

void CollectionViewCell::didMoveToSuperview() { attachContentView(); }

void CollectionViewCell::layoutSubviews() {
    attachContentView();
    contentView_->setFrame(bounds());
}

CollectionViewLayoutAttributes CollectionViewCell::preferredLayoutAttributesFitting(
    const CollectionViewLayoutAttributes& layoutAttributes) {
    return fitting(*contentView(), layoutAttributes);
}

}  // namespace ui
