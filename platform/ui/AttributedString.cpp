/*
 * Converts between ui::Color and the foundation's RGBA value, component by component, so
 * attributed-text attributes can carry UI colours.
 */
#include "platform/ui/AttributedString.hpp"

namespace ui {

foundation::RGBAColor rgbaColor(const Color& color) {
    return {color.redComponent(), color.greenComponent(), color.blueComponent(), color.alphaComponent()};
}

std::shared_ptr<const Color> makeColor(const foundation::RGBAColor& color) {
    return Color::make(color.red, color.green, color.blue, color.alpha);
}

}  // namespace ui
