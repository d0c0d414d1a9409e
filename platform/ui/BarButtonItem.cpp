/*
 * Builds bar items from an image, a title or a custom view, and runs their action on a tap; the
 * view a bar shows the item through is held only weakly.
 */
#include "platform/ui/BarButtonItem.hpp"

#include "platform/ui/View.hpp"

namespace ui {

BarButtonItem::BarButtonItem(std::shared_ptr<const Image> image, BarButtonItemStyle style, Action action)
    : image_(std::move(image)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(std::optional<std::string> title, BarButtonItemStyle style, Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

void BarButtonItem::setTintColor(std::shared_ptr<const Color> color) {
    tintColor_ = std::move(color);
    // A custom view keeps its own colours; the tint reaches only a view the bar made for the item,
    // and only while that view still exists.
    if (auto view = view_.lock(); view && !customView_) view->setTintColor(tintColor_);
}

bool BarButtonItem::performAction() {
    if (!enabled_) return false;
    // A copy: the action may replace itself or release the item.
    auto self = shared_from_this();
    auto action = action_;
    if (action) action();
    return true;
}

}  // namespace ui
