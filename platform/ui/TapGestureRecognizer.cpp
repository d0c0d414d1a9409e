/*
 * Ends the recognizer at once on a tap unless shouldBegin refuses.
 */
#include "platform/ui/TapGestureRecognizer.hpp"

namespace ui {

bool TapGestureRecognizer::takeTap(Point point) {
    if (!shouldBegin()) return false;
    transition(GestureRecognizerState::ended, point);
    return true;
}

}  // namespace ui
