/*
 * Routes taps and swipes into a window. It lays the window out, hit-tests the touch point and
 * walks from the hit view up through its superviews. At each view it offers the touch to that
 * view's gesture recognisers and, for taps only, to the view itself.
 */
#include "platform/ui/TouchDelivery.hpp"

#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/Transition.hpp"
#include "platform/ui/Window.hpp"

namespace ui {

bool TouchDelivery::isIgnoringInteractionEvents() { return Transition::isAnyRunning(); }

std::shared_ptr<View> TouchDelivery::tap(Window& window, Point point) {
    if (isIgnoringInteractionEvents()) return nullptr;
    window.layoutIfNeeded();
    for (auto view = window.hitTest(window.convertFrom(point, nullptr)); view; view = view->superview()) {
        // `auto` copies the list, so a recogniser that changes this view's recognisers does not
        // disturb the loop. takeTap receives window coordinates, while handleTap receives view
        // coordinates.
        auto recognizers = view->gestureRecognizers();
        for (auto& recognizer : recognizers)
            if (recognizer->takeTap(point)) return view;
        if (view->handleTap(view->convertFrom(point, nullptr))) return view;
    }
    return nullptr;
}

std::shared_ptr<View> TouchDelivery::swipe(Window& window, Point from, Point to) {
    if (isIgnoringInteractionEvents()) return nullptr;
    window.layoutIfNeeded();
    // Swipes go to recognisers only; the views themselves are never asked.
    for (auto view = window.hitTest(window.convertFrom(from, nullptr)); view; view = view->superview()) {
        auto recognizers = view->gestureRecognizers();
        for (auto& recognizer : recognizers)
            if (recognizer->takeSwipe(window, from, to)) return view;
    }
    return nullptr;
}

}  // namespace ui
