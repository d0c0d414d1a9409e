/*
 * Builds a header holding a clear, translucent navigation bar with one titled item. The frame
 * constructor runs setupView, and build later adds the bar as a subview. navigationBar runs
 * buildIfNeeded first, so callers get the bar after building has been given its chance. Setters
 * store their value and pass it to the bar when there is one.
 */
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"

#include "platform/ui/Color.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace quelvo {

HeaderView::HeaderView(const ui::Rect& frame) : BuiltWhenOwned(frame) { setupView(); }

HeaderView::HeaderView(const ui::Coder&) {}

void HeaderView::setupView() {
    ui::Rect frame = this->frame();
    // Example: a frame 88 high puts the bar at y = 88 − 44 = 44 with height 44; a zero frame puts
    // it at y = −44.
    navigationBar_ =
        std::make_shared<ui::NavigationBar>(ui::Rect{0, frame.height() - NAV_BAR_HEIGHT, frame.width(), NAV_BAR_HEIGHT});
    navigationBar_->setTranslucent(true);
    navigationBar_->setBarTintColor(ui::Color::clear());
    navigationBar_->setTintColor(ui::Color::black());
    navigationBar_->setBackgroundImage(std::make_shared<const ui::Image>(), ui::BarMetrics::defaultMetrics);
    // title_ already holds its default from the member initializer when the constructor body runs.
    auto item = std::make_shared<ui::NavigationItem>(title_.value_or(""));
    navigationBar_->setItems({item}, false);
}

void HeaderView::build() {
    if (navigationBar_) addSubview(navigationBar_);
}

const std::shared_ptr<ui::NavigationBar>& HeaderView::navigationBar() {
    buildIfNeeded();
    return navigationBar_;
}

void HeaderView::setNavigationBar(std::shared_ptr<ui::NavigationBar> navigationBar) {
    navigationBar_ = std::move(navigationBar);
}

void HeaderView::setShowBottomUnderline(std::optional<bool> show) {
    showBottomUnderline_ = show;
    // A bar handed over later through setNavigationBar does not receive the stored value.
    if (!navigationBar_ || !show) return;
    // No shadow image: the standard hairline; an empty one hides it.
    navigationBar_->setShadowImage(*show ? nullptr : std::make_shared<const ui::Image>());
}

void HeaderView::setTranslucent(bool translucent) {
    isTranslucent_ = translucent;
    setBackgroundColor(ui::Color::clear());
}

void HeaderView::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    // With no bar or no items, only title_ changes.
    if (!navigationBar_ || navigationBar_->items().empty()) return;
    navigationBar_->items().front()->setTitle(title_);
}

}  // namespace quelvo
