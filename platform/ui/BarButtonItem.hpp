#pragma once

#include "platform/ui/Color.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Image;
class View;

enum class BarButtonItemStyle : int { plain = 0, done = 2 };

// A button on a navigation bar: an image or a title with an action, or a view of the caller's.
// A bar shows it through a view of its own (or the custom view); a tap on that view runs the action.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    using Action = std::function<void()>;

    BarButtonItem(std::shared_ptr<const Image> image, BarButtonItemStyle style, Action action);
    BarButtonItem(std::optional<std::string> title, BarButtonItemStyle style, Action action);
    explicit BarButtonItem(std::shared_ptr<View> customView);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const Image> image) { image_ = std::move(image); }
    BarButtonItemStyle style() const { return style_; }
    const std::shared_ptr<View>& customView() const { return customView_; }
    // None: the bar's tint.
    const std::shared_ptr<const Color>& tintColor() const { return tintColor_; }
    void setTintColor(std::shared_ptr<const Color> color);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }

    // The view showing the item on a bar, while one does.
    std::shared_ptr<View> view() const { return view_.lock(); }
    // Called by the bar that shows the item.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }

    // What a tap on the item's view does: the action, when the item is enabled.
    bool performAction();

private:
    std::optional<std::string> title_;
    std::shared_ptr<const Image> image_;
    BarButtonItemStyle style_ = BarButtonItemStyle::plain;
    std::shared_ptr<View> customView_;
    std::shared_ptr<const Color> tintColor_;
    bool enabled_ = true;
    Action action_;
    std::weak_ptr<View> view_;
};

}  // namespace ui
