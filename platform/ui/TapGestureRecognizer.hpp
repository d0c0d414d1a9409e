#pragma once

#include "platform/ui/GestureRecognizer.hpp"

namespace ui {

// A single tap anywhere on its view. It takes the tap only when no view nearer the finger (a
// control inside its view) took it first.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    bool takeTap(Point point) override;
};

}  // namespace ui
