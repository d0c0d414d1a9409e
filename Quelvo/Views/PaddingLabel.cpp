/*
 * Applies the label's margin in two places: the text is drawn in the rect shrunk by the insets,
 * and the intrinsic size grows by them on each axis.
 */
#include "Quelvo/Views/PaddingLabel.hpp"

namespace quelvo {

PaddingLabel::PaddingLabel(const ui::Rect& frame) : ui::Label(frame) {}

PaddingLabel::PaddingLabel(const ui::Coder&) : ui::Label() {}

void PaddingLabel::drawText(const ui::Rect& rect) { ui::Label::drawText(rect.inset(edgeInset_)); }

ui::Size PaddingLabel::intrinsicContentSize() const {
    const ui::Size size = ui::Label::intrinsicContentSize();
    return {size.width + edgeInset_.left + edgeInset_.right, size.height + edgeInset_.top + edgeInset_.bottom};
}

}  // namespace quelvo
