/*
 * Keeps a page count and a current page clamped to it, sizes the dots from the count, and turns a
 * finished tap into a one-page step.
 */
#include "platform/ui/PageControl.hpp"

#include <algorithm>

namespace ui {

namespace {
constexpr double dotSize = 7;
constexpr double dotSpacing = 9;
constexpr double rowHeight = 26;
}  // namespace

PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    // With 0 pages the upper bound is max(0, -1) = 0, so the page becomes 0; going from 5 to 3
    // pages moves page 4 to 2.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    invalidateIntrinsicContentSize();
}

void PageControl::setCurrentPage(int page) { currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1)); }

Size PageControl::size(int pages) const {
    if (pages <= 0) return {0, rowHeight};
    // Example: 3 pages take 3 × 7 + 2 × 9 = 39 points.
    return {pages * dotSize + (pages - 1) * dotSpacing, rowHeight};
}

void PageControl::endTracking(Point point) {
    if (isTracking() && pointInside(point)) {
        int page = std::clamp(currentPage_ + (point.x < bounds().midX() ? -1 : 1), 0, std::max(0, numberOfPages_ - 1));
        if (page != currentPage_) {
            currentPage_ = page;
            sendActions(ControlEvent::valueChanged);
        }
    }
    Control::endTracking(point);
}

}  // namespace ui
