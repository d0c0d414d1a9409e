#pragma once

#include "platform/ui/Label.hpp"

#include <cstdint>
#include <memory>

namespace quelvo {

// The red count on a cart icon: white bold digits in a small red circle, hidden until a count is set.
std::shared_ptr<ui::Label> makeBadgeLabel();

// Below 1 hides the badge; otherwise it shows the number in plain digits, however large.
void setBadgeNumber(ui::Label& badge, int64_t number);

}  // namespace quelvo
