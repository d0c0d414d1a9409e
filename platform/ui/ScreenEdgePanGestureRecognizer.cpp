/*
 * Decides whether a swipe counts as an edge pan and, if it does, moves the recognizer through
 * began, changed and ended in one call.
 */
#include "platform/ui/ScreenEdgePanGestureRecognizer.hpp"

#include "platform/ui/Window.hpp"

namespace ui {

bool ScreenEdgePanGestureRecognizer::takeSwipe(Window& window, Point from, Point to) {
    Rect bounds = window.bounds();
    // Example: with the left edge set and a window whose minX is 0, a swipe from x = 12 to 80
    // qualifies (12 < 20, moving right); one from x = 25 does not.
    bool fromEdge = (contains(edges_, RectEdge::left) && from.x - bounds.minX() < edgeWidth && to.x > from.x) ||
                    (contains(edges_, RectEdge::right) && bounds.maxX() - from.x < edgeWidth && to.x < from.x) ||
                    (contains(edges_, RectEdge::top) && from.y - bounds.minY() < edgeWidth && to.y > from.y) ||
                    (contains(edges_, RectEdge::bottom) && bounds.maxY() - from.y < edgeWidth && to.y < from.y);
    if (edges_ == RectEdge::none || !fromEdge || !shouldBegin()) return false;
    transition(GestureRecognizerState::began, from);
    transition(GestureRecognizerState::changed, to);
    transition(GestureRecognizerState::ended, to);
    return true;
}

}  // namespace ui
