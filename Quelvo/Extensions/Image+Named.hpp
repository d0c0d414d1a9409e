#pragma once

#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"

#include <memory>
#include <string_view>

namespace quelvo {

// The image of that name in the bundle (the host's main bundle when none is given), or none.
// The receiver plays no part: callers pass a fresh empty image.
std::shared_ptr<const ui::Image> getImage(const ui::Image& image, std::string_view name, const ui::Bundle* bundle);

// An image of the module's own bundle that a view cannot be drawn without: a missing one is a
// broken build, which stops the process with the image's name.
std::shared_ptr<const ui::Image> requiredImage(std::string_view name);

}  // namespace quelvo
