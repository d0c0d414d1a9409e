#pragma once

#include "platform/testing/Driver.hpp"
#include "platform/ui/IndexPath.hpp"

#include <memory>

namespace ui {
class CollectionView;
class ScrollView;
class TableView;
}  // namespace ui

namespace ui::testing {

// The list side of the driver: a person scrolls a row into view, then taps it.

// Brings the row into view (scrolling as little as needed), then taps its middle. Returns whether
// the table took the tap (a control in the row takes its own tap; a covered table takes none).
bool selectRow(Driver& driver, const std::shared_ptr<TableView>& tableView, const IndexPath& indexPath);
bool selectItem(Driver& driver, const std::shared_ptr<CollectionView>& collectionView, const IndexPath& indexPath);

// Drags the content by `delta` points (positive: towards the end), stopping at the content's
// edges; the delegate hears of the drag and each offset change, and rows coming into view are
// displayed. False when the view is not visible or cannot be scrolled.
bool scroll(Driver& driver, const std::shared_ptr<ScrollView>& scrollView, Point delta);
// Scrolls to the end of the content along the axis the content overflows (vertical first).
bool scrollToEnd(Driver& driver, const std::shared_ptr<ScrollView>& scrollView);

}  // namespace ui::testing
