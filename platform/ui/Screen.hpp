#pragma once

#include "platform/ui/Geometry.hpp"

namespace ui {

// The device's screen in points. Tests and the host may set its size and scale.
class Screen {
public:
    static Screen& main();

    Rect bounds() const { return bounds_; }
    void setBounds(const Rect& bounds) { bounds_ = bounds; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    // Back to a 375 × 812 point screen at scale 3.
    void reset();

private:
    Screen() { reset(); }
    Rect bounds_;
    double scale_ = 3;
};

}  // namespace ui
