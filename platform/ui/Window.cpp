/*
 * Holds a window's root controller and safe-area insets and registers the window with the
 * application. Root changes are handed to ViewController, which moves the views and runs the
 * appearance calls; an inset change marks every view in the tree for layout before invalidating
 * the layout engine.
 */
#include "platform/ui/Window.hpp"

#include "platform/layout/Engine.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ViewController.hpp"

#include <functional>

namespace ui {

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    // Setting the same controller again does nothing, so no disappear or appear calls run for it.
    if (controller == rootViewController_) return;
    auto previous = std::move(rootViewController_);
    rootViewController_ = controller;
    ViewController::rootViewControllerDidChange(*this, previous, controller);
}

void Window::setSafeAreaInsets(const EdgeInsets& insets) {
    if (insets == safeAreaInsets_) return;
    safeAreaInsets_ = insets;
    // Every view's safe area may follow, so every view lays out again.
    std::function<void(View&)> mark = [&](View& view) {
        view.setNeedsLayout();
        for (auto& child : view.subviews()) mark(*child);
    };
    mark(*this);
    layout::invalidate(*this);
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    makeKey();
}

void Window::makeKey() {
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    Application::shared().addWindow(self);
    Application::shared().makeKey(*this);
}

}  // namespace ui
