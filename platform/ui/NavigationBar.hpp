#pragma once

#include "platform/ui/AttributedString.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;
class Image;
class NavigationItem;

enum class BarMetrics : int { defaultMetrics = 0, compact = 1 };

// A bar showing the top of a stack of navigation items: the title (or title view), the left and
// right bar button items, and a back button when there is an item below and the top one has no
// left items. The title is the bar's own text.
class NavigationBar : public View {
public:
    explicit NavigationBar(const Rect& frame = {});

    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated);
    void pushItem(std::shared_ptr<NavigationItem> item, bool animated);
    // The popped item; none when the bar has none.
    std::shared_ptr<NavigationItem> popItem(bool animated);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;

    const std::shared_ptr<const Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<const Color> color) { barTintColor_ = std::move(color); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    const TextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(TextAttributes attributes) { titleTextAttributes_ = std::move(attributes); }
    std::shared_ptr<const Image> backgroundImage(BarMetrics metrics = BarMetrics::defaultMetrics) const;
    void setBackgroundImage(std::shared_ptr<const Image> image, BarMetrics metrics = BarMetrics::defaultMetrics);
    // None: the standard hairline under the bar; an empty image hides it.
    const std::shared_ptr<const Image>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<const Image> image) { shadowImage_ = std::move(image); }

    // What the back button does (the navigation controller pops); without one, no back button.
    void setBackAction(std::function<void()> action);

    std::string debugText() const override;
    void layoutSubviews() override;

    // Called by a shown item when it changes.
    void itemDidChange(NavigationItem& item);

private:
    void rebuild();

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::shared_ptr<const Color> barTintColor_;
    bool translucent_ = true;
    TextAttributes titleTextAttributes_;
    std::map<BarMetrics, std::shared_ptr<const Image>> backgroundImages_;
    std::shared_ptr<const Image> shadowImage_;
    std::function<void()> backAction_;
    std::shared_ptr<BarButtonItem> backButtonItem_;
    // The views showing the top item, left to right: left items, title view, right items.
    std::vector<std::shared_ptr<View>> leftViews_, rightViews_;
    std::shared_ptr<View> titleView_;
};

}  // namespace ui
