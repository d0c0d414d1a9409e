#pragma once

#include <memory>

#include "platform/foundation/AttributedString.hpp"
#include "platform/ui/Color.hpp"

namespace ui {

// Attributed text is a foundation value; these names and conversions let UI code build its
// attributes from ui::Font (which converts by itself) and ui::Color.
using AttributedString = foundation::AttributedString;
using TextAttributes = foundation::TextAttributes;
using UnderlineStyle = foundation::UnderlineStyle;
using ParagraphStyle = foundation::ParagraphStyle;

foundation::RGBAColor rgbaColor(const Color& color);
std::shared_ptr<const Color> makeColor(const foundation::RGBAColor& color);

}  // namespace ui
