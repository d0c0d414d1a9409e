/*
 * Keeps the layer tree: a layer owns its sublayers in drawing order and links up to its superlayer
 * only weakly, and inserting a layer first detaches it from its old parent.
 */
#include "platform/ui/Layer.hpp"

#include <algorithm>

namespace ui {

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) { insertSublayer(layer, sublayers_.size()); }

void Layer::insertSublayer(const std::shared_ptr<Layer>& layerToInsert, size_t index) {
    // A copy: the argument may be an element of the old superlayer's list.
    auto layer = layerToInsert;
    // Refuses null, the layer itself and any of its ancestors; the last two would turn the tree
    // into a cycle.
    if (!layer || layer.get() == this) return;
    for (auto up = superlayer(); up; up = up->superlayer())
        if (up == layer) return;
    layer->removeFromSuperlayer();
    sublayers_.insert(sublayers_.begin() + std::min(index, sublayers_.size()), layer);
    layer->superlayer_ = weak_from_this();
}

void Layer::removeFromSuperlayer() {
    auto parent = superlayer();
    if (!parent) return;
    auto& siblings = parent->sublayers_;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](auto& l) { return l.get() == this; }));
    superlayer_.reset();
}

}  // namespace ui
