#pragma once

#include "platform/ui/Label.hpp"

#include <string>
#include <string_view>

namespace quelvo {

// Shows a piece of HTML in the module's font family at a size that follows the screen width.
// Line feeds in the text are dropped first, so only tags break lines. When the markup cannot be
// read the label is left without text.
void setHTMLFromString(ui::Label& label, std::string_view htmlText);

// Shows the text with a single underline over the whole of it, in the label's own font and colour.
void setUnderlinedText(ui::Label& label, const std::string& text);

// Unlimited word-wrapped lines, then sized to fit the text.
void configSizeToFit(ui::Label& label);

}  // namespace quelvo
