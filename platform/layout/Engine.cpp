#include "platform/layout/Engine.hpp"

// Placeholder until the constraint engine lands: frames stay as set.
namespace layout {
void layoutHierarchy(ui::View&) {}
void invalidate(ui::View&) {}
}  // namespace layout
