#pragma once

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

}  // namespace layout
