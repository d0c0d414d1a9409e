#pragma once

#include "platform/ui/ViewController.hpp"

#include <memory>

namespace quelvo {

// The screen on top of everything in the key window, or none without a key window or root screen.
std::shared_ptr<ui::ViewController> topMostViewController();
// From this screen: through a navigation container's top screen, a tab container's selected
// screen, then what is presented, down to the screen that presents nothing. An empty stack or a
// tab container with nothing selected gives none.
std::shared_ptr<ui::ViewController> topMostViewController(ui::ViewController& controller);

// How the module's popups show themselves: on a later turn of the main loop, over the screen then
// on top, over the current context with a cross-dissolve, animated. With no screen on top nothing
// is shown (and nobody hears of it). The queued work holds the popup until then.
void showPopover(std::shared_ptr<ui::ViewController> popup);

}  // namespace quelvo
