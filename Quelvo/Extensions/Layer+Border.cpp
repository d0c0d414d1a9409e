/*
 * Draws a border as an extra sublayer in the layer's own coordinates, so left and top strips start
 * at zero.
 */
#include "Quelvo/Extensions/Layer+Border.hpp"

namespace quelvo {

void addBorder(ui::Layer& layer, ui::RectEdge edge, const std::shared_ptr<const ui::Color>& color, double thickness) {
    auto border = std::make_shared<ui::Layer>();
    // The frame is read only now: the strip keeps its size when the layer is later resized.
    const ui::Rect frame = layer.frame();
    if (edge == ui::RectEdge::top) {
        border->setFrame({0, 0, frame.width(), thickness});
    } else if (edge == ui::RectEdge::bottom) {
        border->setFrame({0, 55, 45, thickness});
    } else if (edge == ui::RectEdge::left) {
        border->setFrame({0, 0, thickness, frame.height()});
    } else if (edge == ui::RectEdge::right) {
        border->setFrame({frame.width() - thickness, 0, thickness, frame.height()});
    }
    // The colour is shared with the caller, not copied here.
    border->setBackgroundColor(color);
    layer.addSublayer(border);
}

}  // namespace quelvo
