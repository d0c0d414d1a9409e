#include "platform/ui/Window.hpp"

#include "platform/layout/Engine.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Screen.hpp"

namespace ui {

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    rootViewController_ = std::move(controller);
}

void Window::setSafeAreaInsets(const EdgeInsets& insets) {
    if (insets == safeAreaInsets_) return;
    safeAreaInsets_ = insets;
    setNeedsLayout();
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
