/*
 * A container controller whose children are its tabs, with selectedIndex_ choosing the one shown.
 * show() puts the selected child's view into the container's view and takes the previous child's
 * view out. When the container is appearing or has appeared, it wraps that swap in unanimated
 * appearance transitions. setViewControllers runs the willMove and didMove containment calls in
 * order. childWillBeRemoved keeps the index valid when a child leaves in some other way. No view
 * is touched until the container's view is loaded; loadView then adds the selected child.
 */
#include "platform/ui/TabBarController.hpp"

#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"

#include <algorithm>

namespace ui {

TabBarController::TabBarController(const Coder& coder) : ViewController(coder) {}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    std::erase(controllers, nullptr);
    auto has = [](auto& list, auto& c) { return std::find(list.begin(), list.end(), c) != list.end(); };
    // Read before the list changes, so show() can tell whether the shown controller really
    // changed.
    auto previous = selectedViewController();
    auto old = children();
    std::vector<std::shared_ptr<ViewController>> entering;
    // Each leaving controller hears willMove(nullptr) before the list or any parent link changes.
    for (auto& c : old)
        if (!has(controllers, c)) c->willMove(nullptr);
    for (auto& c : controllers)
        if (!has(old, c) && !has(entering, c)) {
            if (c->parent()) c->removeFromParent();
            c->willMove(this);
            entering.push_back(c);
        }
    // The new list and its parent links are all in place before any didMove call is made.
    mutableChildren() = controllers;
    for (auto& c : controllers) setParentLinkOf(*c, this);
    for (auto& c : old)
        if (!has(controllers, c)) {
            setParentLinkOf(*c, nullptr);
            c->didMove(nullptr);
        }
    for (auto& c : entering) c->didMove(this);
    // Selection always goes back to the first tab. For example, with [a, b] and b selected,
    // setting [a, b] again shows a; show() does nothing when the first tab was already the one
    // shown.
    selectedIndex_ = 0;
    show(previous, selectedViewController());
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    // For an empty list, index 0 yields null.
    return selectedIndex_ < children().size() ? children()[selectedIndex_] : nullptr;
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    auto it = std::find(children().begin(), children().end(), controller);
    if (it != children().end()) setSelectedIndex(size_t(it - children().begin()));
}

void TabBarController::setSelectedIndex(size_t index) {
    if (index >= children().size() || index == selectedIndex_) return;
    auto previous = selectedViewController();
    selectedIndex_ = index;
    show(previous, selectedViewController());
}

void TabBarController::show(const std::shared_ptr<ViewController>& previous, const std::shared_ptr<ViewController>& next) {
    auto view = viewIfLoaded();
    // Without a loaded view there is nothing to swap, and loadView adds the selected child later.
    if (!view || previous == next) return;
    bool visible = isAppearingOrAppeared();
    if (next) {
        auto nextView = next->view();
        nextView->setFrame(view->bounds());
        // Index 0 puts the child's view behind any other subviews of the container.
        view->insertSubview(nextView, 0);
    }
    if (visible) {
        if (previous) previous->beginAppearanceTransition(false, false);
        if (next) next->beginAppearanceTransition(true, false);
    }
    // The previous view is removed only if it still sits in this container's view.
    if (previous)
        if (auto previousView = previous->viewIfLoaded(); previousView && previousView->superview() == view)
            previousView->removeFromSuperview();
    if (visible) {
        if (previous) previous->endAppearanceTransition();
        if (next) next->endAppearanceTransition();
    }
}

void TabBarController::loadView() {
    setView(std::make_shared<View>(Screen::main().bounds()));
    if (auto selected = selectedViewController()) {
        auto selectedView = selected->view();
        // viewIfLoaded is the view setView just installed.
        selectedView->setFrame(viewIfLoaded()->bounds());
        viewIfLoaded()->addSubview(selectedView);
    }
}

void TabBarController::viewWillLayoutSubviews() {
    auto view = viewIfLoaded();
    if (auto selected = selectedViewController(); view && selected && selected->viewIfLoaded())
        selected->viewIfLoaded()->setFrame(view->bounds());
}

void TabBarController::childWillBeRemoved(ViewController& child) {
    auto selected = selectedViewController();
    auto& tabs = mutableChildren();
    auto it = std::find_if(tabs.begin(), tabs.end(), [&](auto& c) { return c.get() == &child; });
    if (it == tabs.end()) return;
    size_t index = size_t(it - tabs.begin());
    // The removed child is hidden while selectedIndex_ still points at it.
    if (selected.get() == &child) show(selected, nullptr);
    tabs.erase(it);
    // A tab removed before the selection shifts the index down: removing index 0 while 2 is
    // selected gives 1. If the selected last tab is removed and the index now runs past the end,
    // selection goes back to 0.
    if (index < selectedIndex_ || selectedIndex_ >= tabs.size()) selectedIndex_ = index < selectedIndex_ ? selectedIndex_ - 1 : 0;
    // Shows whichever tab now sits at the selected index.
    if (selected.get() == &child) show(nullptr, selectedViewController());
}

}  // namespace ui
