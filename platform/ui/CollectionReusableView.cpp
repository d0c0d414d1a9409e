/*
 * Sizes a reusable view to what its constraints give within the size the layout proposes, at
 * fitting priority on both axes.
 */
#include "platform/ui/CollectionReusableView.hpp"

namespace ui {

CollectionViewLayoutAttributes CollectionReusableView::preferredLayoutAttributesFitting(
    const CollectionViewLayoutAttributes& layoutAttributes) {
    return fitting(*this, layoutAttributes);
}

CollectionViewLayoutAttributes CollectionReusableView::fitting(View& measured,
                                                               const CollectionViewLayoutAttributes& layoutAttributes) {
    auto attributes = layoutAttributes;
    Size fitted = measured.systemLayoutSizeFitting(layoutAttributes.frame.size, LayoutPriority::fittingSizeLevel,
                                                   LayoutPriority::fittingSizeLevel);
    // An axis fitted to zero or less keeps the layout's size: fitted 0×88 on a 320×50 frame gives
    // 320×88.
    if (fitted.width > 0) attributes.frame.size.width = fitted.width;
    if (fitted.height > 0) attributes.frame.size.height = fitted.height;
    return attributes;
}

}  // namespace ui
