#include "Quelvo/ViewControllers/Address/TextField.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"

namespace quelvo {

namespace {
// The left margin scales with the screen height, as the design has it; the right one is fixed.
ui::EdgeInsets defaultPadding() { return {0, heightRatio(10), 0, 5}; }
}  // namespace

TextField::TextField(const ui::Rect& frame) : ui::TextField(frame), padding_(defaultPadding()) {}

TextField::TextField(const ui::Coder&) : TextField(ui::Rect{}) {}

ui::Rect TextField::inset(const ui::Rect& bounds) const {
    const auto margins = padding();
    return {{bounds.origin.x + margins.left, bounds.origin.y + margins.top},
            {bounds.size.width - (margins.left + margins.right), bounds.size.height - (margins.top + margins.bottom)}};
}

ui::Rect TextField::textRect(const ui::Rect& bounds) const { return inset(bounds); }
ui::Rect TextField::placeholderRect(const ui::Rect& bounds) const { return inset(bounds); }
ui::Rect TextField::editingRect(const ui::Rect& bounds) const { return inset(bounds); }

}  // namespace quelvo
