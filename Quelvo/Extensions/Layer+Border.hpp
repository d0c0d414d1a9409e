#pragma once

#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/Layer.hpp"

#include <memory>

namespace quelvo {

// Adds a coloured strip along one edge as a new top sublayer, sized from the layer's frame now.
// The bottom strip is a fixed 45-point line 55 points below the top, whatever the layer's size:
// it underlines the digit boxes of the code popup, which are drawn at that size. Any value that
// is not one single edge adds a strip with an empty frame.
void addBorder(ui::Layer& layer, ui::RectEdge edge, const std::shared_ptr<const ui::Color>& color, double thickness);

}  // namespace quelvo
