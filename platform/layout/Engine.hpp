#pragma once

#include "platform/ui/Geometry.hpp"

namespace ui {
class View;
}

namespace layout {

// The layout pass of a view hierarchy: solves the constraints of the hierarchy that holds `view`
// and writes the frames of the views under constraints. Views that keep autoresizing translation
// keep the frames they were given.
void layoutHierarchy(ui::View& view);

// Something the solver reads has changed for this view (a constraint added or removed, its
// intrinsic size, the frame of an autoresizing view, its place in the tree).
void invalidate(ui::View& view);

// Called by ui::View while `view` is still in its superview, just before it leaves it: the
// constraints that tie the view or its subviews to views outside that subtree go away with it.
void willRemoveFromSuperview(ui::View& view);

// What ui::View::systemLayoutSizeFitting asks: the size the constraints inside `view` give it for
// `targetSize`, where an axis at a priority below required may move off the target (towards the
// smallest size the constraints allow) and a required axis stays at it.
ui::Size fittingSize(ui::View& view, ui::Size targetSize, float horizontalPriority, float verticalPriority);

}  // namespace layout
