#pragma once

#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"

#include <memory>
#include <string_view>

namespace quelvo {

// The image of that name in the bundle (the host's main bundle when none is given), or none.
// The receiver plays no part: callers pass a fresh empty image.
std::shared_ptr<const ui::Image> getImage(const ui::Image& image, std::string_view name, const ui::Bundle* bundle);

}  // namespace quelvo
