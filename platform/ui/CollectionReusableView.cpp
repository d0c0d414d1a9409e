#include "platform/ui/CollectionReusableView.hpp"

namespace ui {

CollectionViewLayoutAttributes CollectionReusableView::preferredLayoutAttributesFitting(
    const CollectionViewLayoutAttributes& layoutAttributes) {
    auto attributes = layoutAttributes;
    Size fitted = systemLayoutSizeFitting(layoutAttributes.frame.size, LayoutPriority::fittingSizeLevel,
                                          LayoutPriority::fittingSizeLevel);
    if (fitted.width > 0) attributes.frame.size.width = fitted.width;
    if (fitted.height > 0) attributes.frame.size.height = fitted.height;
    return attributes;
}

}  // namespace ui
