#pragma once

#include "platform/ui/ViewController.hpp"

#include <memory>

namespace quelvo {

// How the module's popups show: over the current context of `viewController`, cross-dissolving,
// animated; the popup dims what lies behind it with its own view.
void presentPopover(const std::shared_ptr<ui::ViewController>& popup, ui::ViewController& viewController);
// The same over the top-most screen, on a later turn of the main loop, so a caller on the main
// thread finishes first (the queued work holds the popup until then). Without a top-most screen
// the popup is dropped: nothing shows and none of its callbacks ever runs.
void presentPopoverOnTopMost(std::shared_ptr<ui::ViewController> popup);

}  // namespace quelvo
