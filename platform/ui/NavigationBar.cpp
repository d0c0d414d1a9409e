/*
 * Shows the top of a stack of navigation items by rebuilding its subviews whenever the stack, the
 * top item or the back action changes: left bar button views or a generated back button, the title
 * view, and right bar button views. Items without a custom view get a default view that forwards
 * taps to the item's action. Layout keeps each view's current size, centres it vertically, packs
 * left views from the leading margin and right ones from the trailing margin, and centres the
 * title view.
 */
#include "platform/ui/NavigationBar.hpp"

#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace ui {

namespace {

constexpr double itemSide = 44;
constexpr double edgeMargin = 8;

// Shows a bar button item that has no custom view; a tap runs the item's action.
class BarButtonItemView : public View {
public:
    explicit BarButtonItemView(const std::shared_ptr<BarButtonItem>& item)
        : View({0, 0, itemSide, itemSide}), item_(item) {}

    std::string debugText() const override {
        auto item = item_.lock();
        if (!item) return {};
        if (item->title()) return *item->title();
        return item->image() ? item->image()->name() : std::string{};
    }

    bool handleTap(Point) override {
        auto item = item_.lock();
        return item && item->performAction();
    }

private:
    // Weak, so the view never keeps its item alive; once the item is gone the view shows no text
    // and ignores taps.
    std::weak_ptr<BarButtonItem> item_;
};

std::shared_ptr<View> viewFor(const std::shared_ptr<BarButtonItem>& item) {
    std::shared_ptr<View> view = item->customView();
    if (!view) {
        view = std::make_shared<BarButtonItemView>(item);
        view->setTintColor(item->tintColor());
    }
    item->setView(view);
    return view;
}

}  // namespace

NavigationBar::NavigationBar(const Rect& frame) : View(frame) {}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated) {
    std::erase(items, nullptr);
    items_ = std::move(items);
    rebuild();
}

void NavigationBar::pushItem(std::shared_ptr<NavigationItem> item, bool animated) {
    if (!item) return;
    items_.push_back(std::move(item));
    rebuild();
}

std::shared_ptr<NavigationItem> NavigationBar::popItem(bool animated) {
    if (items_.empty()) return nullptr;
    auto popped = items_.back();
    items_.pop_back();
    rebuild();
    return popped;
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const { return items_.empty() ? nullptr : items_.back(); }

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

std::shared_ptr<const Image> NavigationBar::backgroundImage(BarMetrics metrics) const {
    auto found = backgroundImages_.find(metrics);
    return found == backgroundImages_.end() ? nullptr : found->second;
}

void NavigationBar::setBackgroundImage(std::shared_ptr<const Image> image, BarMetrics metrics) {
    backgroundImages_[metrics] = std::move(image);
}

void NavigationBar::setBackAction(std::function<void()> action) {
    backAction_ = std::move(action);
    rebuild();
}

std::string NavigationBar::debugText() const {
    auto top = topItem();
    return top && top->title() ? *top->title() : std::string{};
}

void NavigationBar::itemDidChange(NavigationItem& item) {
    // Items below the top show nothing on the bar, so only a change to the top one rebuilds.
    if (topItem().get() == &item) rebuild();
}

void NavigationBar::rebuild() {
    for (auto& view : leftViews_) view->removeFromSuperview();
    for (auto& view : rightViews_) view->removeFromSuperview();
    if (titleView_) titleView_->removeFromSuperview();
    leftViews_.clear();
    rightViews_.clear();
    titleView_.reset();
    auto top = topItem();
    if (!top) return;
    // Links the top item to this bar; skipped when the bar is not owned by a shared pointer, since
    // weak_from_this then locks to null.
    if (auto self = std::static_pointer_cast<NavigationBar>(weak_from_this().lock())) top->setBar(self);

    auto left = top->leftBarButtonItems();
    // Besides an item below and no left items, a back button also needs the top item not to hide
    // it and a back action to be set; it takes the lower item's title, or Back.
    if (left.empty() && backItem() && !top->hidesBackButton() && backAction_) {
        auto back = backItem();
        // Held in a member because the default view refers to its item only weakly; an item held
        // only by this call would die when the call returns.
        backButtonItem_ = std::make_shared<BarButtonItem>(back->title() ? back->title() : std::optional<std::string>("Back"),
                                                          BarButtonItemStyle::plain, backAction_);
        left.push_back(backButtonItem_);
    }
    for (auto& item : left) leftViews_.push_back(viewFor(item));
    for (auto& item : top->rightBarButtonItems()) rightViews_.push_back(viewFor(item));
    titleView_ = top->titleView();
    for (auto& view : leftViews_) addSubview(view);
    if (titleView_) addSubview(titleView_);
    for (auto& view : rightViews_) addSubview(view);
    setNeedsLayout();
}

void NavigationBar::layoutSubviews() {
    Rect area = bounds();
    double x = area.minX() + edgeMargin;
    // Example: in a 375-wide bar, two 44-wide left views go to x 8 and 52.
    for (auto& view : leftViews_) {
        Size size = view->frame().size;
        view->setFrame({x, area.midY() - size.height / 2, size.width, size.height});
        x += size.width;
    }
    double right = area.maxX() - edgeMargin;
    // Placed inwards from the trailing margin, so the first right item is the rightmost: one
    // 44-wide view in a 375-wide bar sits at x 323.
    for (auto& view : rightViews_) {
        Size size = view->frame().size;
        right -= size.width;
        view->setFrame({right, area.midY() - size.height / 2, size.width, size.height});
    }
    if (titleView_) {
        Size size = titleView_->frame().size;
        titleView_->setFrame({area.midX() - size.width / 2, area.midY() - size.height / 2, size.width, size.height});
    }
}

}  // namespace ui
