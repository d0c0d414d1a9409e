#pragma once

#include "platform/ui/View.hpp"

#include <memory>

namespace quelvo {

// The parts every popup of the module draws alike.

// The white card with rounded corners (15) that clips what it holds.
std::shared_ptr<ui::View> makePopupCard();
// The black layer at alpha 0.3 that dims the screen under a popup.
std::shared_ptr<ui::View> makeDimmedBackground();

}  // namespace quelvo
