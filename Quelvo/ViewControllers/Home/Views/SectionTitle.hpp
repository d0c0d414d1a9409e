#pragma once

#include <memory>
#include <string>

namespace ui {
class Label;
}

namespace quelvo {

// The title over a block of the home page: bold, in the brand colour, underlined.
std::shared_ptr<ui::Label> makeSectionTitle(const std::string& text);

}  // namespace quelvo
