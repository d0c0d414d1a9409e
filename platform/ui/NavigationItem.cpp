/*
 * Holds what a navigation bar shows for one screen and reports each change to the bar it is
 * attached to. Every setter stores its value and then calls changed(), which locks the weak bar
 * pointer and calls itemDidChange only while that bar still exists; an item with no bar, or whose
 * bar is gone, just keeps its state. The single-item setters go through the list setters, so each
 * side is stored as a list without nulls.
 */
#include "platform/ui/NavigationItem.hpp"

#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/NavigationBar.hpp"

namespace ui {

namespace {
// Null gives an empty list, so setting a null single item clears that side.
std::vector<std::shared_ptr<BarButtonItem>> listOf(std::shared_ptr<BarButtonItem> item) {
    if (!item) return {};
    return {std::move(item)};
}
}  // namespace

NavigationItem::NavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}

void NavigationItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return leftItems_.empty() ? nullptr : leftItems_.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setLeftBarButtonItems(listOf(std::move(item)), animated);
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated) {
    // Nulls are dropped first, so {null, a} is stored as {a} and leftBarButtonItem returns a
    // rather than null.
    std::erase(items, nullptr);
    leftItems_ = std::move(items);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return rightItems_.empty() ? nullptr : rightItems_.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setRightBarButtonItems(listOf(std::move(item)), animated);
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated) {
    std::erase(items, nullptr);
    rightItems_ = std::move(items);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    changed();
}

void NavigationItem::setBar(const std::shared_ptr<NavigationBar>& bar) { bar_ = bar; }

void NavigationItem::changed() {
    if (auto bar = bar_.lock()) bar->itemDidChange(*this);
}

}  // namespace ui
