#include "platform/layout/Engine.hpp"

// Placeholder until the constraint engine lands: frames stay as set.
namespace layout {
void layoutHierarchy(ui::View&) {}
void invalidate(ui::View&) {}
void willRemoveFromSuperview(ui::View&) {}
ui::Size fittingSize(ui::View&, ui::Size targetSize, float, float) { return targetSize; }
}  // namespace layout
