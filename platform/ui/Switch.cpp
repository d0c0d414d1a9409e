#include "platform/ui/Switch.hpp"

namespace ui {

Switch::Switch(const Rect& frame) : Control(frame) {}

void Switch::setOn(bool on, bool animated) { on_ = on; }

void Switch::endTracking(Point point) {
    bool inside = isTracking() && pointInside(point);
    if (inside) {
        // The new value is in place before anyone hears of the tap.
        on_ = !on_;
        sendActions(ControlEvent::valueChanged);
    }
    Control::endTracking(point);
}

}  // namespace ui
