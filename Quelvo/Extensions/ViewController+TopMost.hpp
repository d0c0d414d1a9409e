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

}  // namespace quelvo
