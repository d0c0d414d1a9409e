#pragma once

#include "platform/ui/GestureRecognizer.hpp"

namespace ui {

// A pan that starts at an edge of the screen (the swipe back from the left edge).
class ScreenEdgePanGestureRecognizer : public GestureRecognizer {
public:
    // How far from the edge, in points, a swipe may start.
    static constexpr double edgeWidth = 20;

    using GestureRecognizer::GestureRecognizer;

    RectEdge edges() const { return edges_; }
    void setEdges(RectEdge edges) { edges_ = edges; }

    // Takes a swipe that starts within edgeWidth of one of its edges of the window and moves away
    // from it: began at `from`, changed at `to`, ended at `to`.
    bool takeSwipe(Window& window, Point from, Point to) override;

private:
    RectEdge edges_ = RectEdge::none;
};

}  // namespace ui
