#pragma once

#include "platform/ui/Button.hpp"

namespace quelvo {

// How the button's image is scaled, as the content mode's raw value, so interface files can set
// it by number. A button without an image view reads 0 and ignores writes.
int imageContentMode(const ui::Button& button);
void setImageContentMode(ui::Button& button, int rawValue);

}  // namespace quelvo
