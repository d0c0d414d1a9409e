#pragma once

#include "platform/ui/Geometry.hpp"

#include <memory>

namespace ui {

class View;
class Window;

// Delivers a finger's touches to a window as the system would. Points are in the window's
// coordinates. Nothing is delivered while a screen transition runs.
//
// A tap hit-tests the window, then walks from the hit view up to the window: at each view, its
// recognisers are offered the tap (takeTap), then the view itself (View::handleTap). The first
// taker ends the walk. Other touch kinds (typing into the first responder, scrolling, selecting
// list rows) are offered by their own entry points, added beside these.
class TouchDelivery {
public:
    // The view that took the tap (the one holding the recogniser that did), or none.
    static std::shared_ptr<View> tap(Window& window, Point point);
    // A swipe from `from` to `to`: offered (takeSwipe) to the recognisers on the path of the
    // touch's start, nearest first. The view holding the recogniser that took it, or none.
    static std::shared_ptr<View> swipe(Window& window, Point from, Point to);

    static bool isIgnoringInteractionEvents();
};

}  // namespace ui
