/*
 * Scrolls tables, collections and plain scroll views the way a drag would, and taps rows or items
 * once they are in view. Each entry point given a non-null view lays out the window and checks
 * visibility through the Driver before moving anything. Content moves only through drag(), which
 * wraps setContentOffset in the delegate's begin and end callbacks and lays out again, so newly
 * exposed rows exist before a tap. clampedOffset() limits every target to the range a person could
 * reach, so an oversized delta, or the huge target of scrollToEnd, stops at the content edge.
 */
#include "platform/testing/DriverLists.hpp"

#include "platform/ui/CollectionView.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>

namespace ui::testing {

namespace {

// The offsets a person can leave the content at: from before its start (the inset) to its end.
Point clampedOffset(const ScrollView& scrollView, Point offset) {
    // Example: content height 1000, bounds height 400, inset top 20 and bottom 0 give y in [-20,
    // 600]. With content only 300 tall, 300 - 400 = -100 loses to -20 in max, so the range
    // collapses to -20 and the content cannot move.
    EdgeInsets inset = scrollView.contentInset();
    Size content = scrollView.contentSize(), size = scrollView.bounds().size;
    double maxX = std::max(-inset.left, content.width + inset.right - size.width);
    double maxY = std::max(-inset.top, content.height + inset.bottom - size.height);
    return {std::clamp(offset.x, -inset.left, maxX), std::clamp(offset.y, -inset.top, maxY)};
}

// Moves the content as a drag does: begin, the move (reported by the scroll view), end, then a
// layout pass that displays what came into view.
void drag(Driver& driver, ScrollView& scrollView, Point target) {
    // Holding a strong reference keeps the scroll view alive while the delegate callbacks run,
    // even if a delegate removes it from the tree.
    auto self = scrollView.shared_from_this();
    if (auto delegate = scrollView.delegate()) delegate->scrollViewWillBeginDragging(scrollView);
    scrollView.setContentOffset(target);
    if (auto delegate = scrollView.delegate()) delegate->scrollViewDidEndDragging(scrollView, false);
    if (auto window = driver.window()) window->layoutIfNeeded();
}

// Lays out first, so the visibility check uses current frames.
bool canScroll(Driver& driver, const std::shared_ptr<ScrollView>& scrollView) {
    if (!scrollView || !scrollView->isScrollEnabled()) return false;
    if (auto window = driver.window()) window->layoutIfNeeded();
    return driver.isVisible(*scrollView);
}

// Scrolls the least that shows `rect` (content coordinates) whole, then taps its visible middle.
bool bringIntoViewAndTap(Driver& driver, const std::shared_ptr<ScrollView>& scrollView, const Rect& rect) {
    // The layout before the visibility check makes sure a list that was just added or resized has
    // its final frame and rows.
    if (!scrollView || rect.isEmpty()) return false;
    if (auto window = driver.window()) window->layoutIfNeeded();
    if (!driver.isVisible(*scrollView)) return false;
    // The scroll view's bounds origin is its content offset, so `view` is the part of the content
    // currently shown, in the same coordinates as `rect`.
    Rect view = scrollView->bounds();
    Point offset = view.origin;
    // Example: the view shows y 0 to 400 and the row spans 600 to 644, so maxY 644 exceeds 400 and
    // offset.y becomes 644 - 400 = 244, which leaves the row at the bottom edge. A row above the
    // view is aligned to the top edge instead.
    if (rect.minY() < view.minY()) offset.y = rect.minY();
    else if (rect.maxY() > view.maxY()) offset.y = rect.maxY() - view.height();
    if (rect.minX() < view.minX()) offset.x = rect.minX();
    else if (rect.maxX() > view.maxX()) offset.x = rect.maxX() - view.width();
    // Clamping can leave the rect partly outside, for example at the end of short content; the
    // intersection below then taps only the part that is shown.
    offset = clampedOffset(*scrollView, offset);
    if (offset != view.origin) {
        // A move is needed but a person could not drag this view, so nothing is tapped.
        if (!scrollView->isScrollEnabled()) return false;
        drag(driver, *scrollView, offset);
    }
    Rect shown = rect.intersection(scrollView->bounds());
    if (shown.isEmpty()) return false;
    // Passing nullptr converts to window coordinates, which is what tapAt expects.
    Point middle = scrollView->convertTo(Point{shown.midX(), shown.midY()}, nullptr);
    // Succeeds only when the scroll view itself took the touch; a control inside the row, or a
    // view covering the list, makes this false.
    return driver.tapAt(middle) == scrollView;
}

}  // namespace

bool selectRow(Driver& driver, const std::shared_ptr<TableView>& tableView, const IndexPath& indexPath) {
    if (!tableView) return false;
    // rectForRow gives the row's frame in the table's content coordinates, which
    // bringIntoViewAndTap expects.
    return bringIntoViewAndTap(driver, tableView, tableView->rectForRow(indexPath));
}

bool selectItem(Driver& driver, const std::shared_ptr<CollectionView>& collectionView, const IndexPath& indexPath) {
    if (!collectionView) return false;
    auto attributes = collectionView->layoutAttributesForItem(indexPath);
    // No layout attributes for the index path means there is no such item, so nothing is scrolled
    // or tapped.
    return attributes && bringIntoViewAndTap(driver, collectionView, attributes->frame);
}

bool scroll(Driver& driver, const std::shared_ptr<ScrollView>& scrollView, Point delta) {
    if (!canScroll(driver, scrollView)) return false;
    Point from = scrollView->contentOffset();
    // The delta is added to the current offset and then clamped, so a delta larger than the
    // remaining content stops at the edge.
    drag(driver, *scrollView, clampedOffset(*scrollView, {from.x + delta.x, from.y + delta.y}));
    return true;
}

bool scrollToEnd(Driver& driver, const std::shared_ptr<ScrollView>& scrollView) {
    if (!canScroll(driver, scrollView)) return false;
    Size content = scrollView->contentSize(), size = scrollView->bounds().size;
    Point from = scrollView->contentOffset();
    // Vertical when the content is taller than the view, or when it is not wider either; otherwise
    // horizontal. Example: 300 by 2000 content in a 300 by 600 view goes vertical, and the 1e12
    // target clamps to 1400 plus the bottom inset.
    Point end = content.height > size.height || content.width <= size.width ? Point{from.x, 1e12} : Point{1e12, from.y};
    drag(driver, *scrollView, clampedOffset(*scrollView, end));
    return true;
}

}  // namespace ui::testing
