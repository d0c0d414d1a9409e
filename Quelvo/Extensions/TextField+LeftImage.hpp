#pragma once

#include "platform/ui/Image.hpp"
#include "platform/ui/TextField.hpp"

#include <memory>

namespace quelvo {

// Puts the image (possibly none) in a small square image view at the field's left, always shown.
void setLeftImage(ui::TextField& textField, std::shared_ptr<const ui::Image> image);

}  // namespace quelvo
