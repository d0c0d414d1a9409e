/*
 * Keeps the process-wide list of windows weakly, in the order they were added, and tracks which
 * one is key. Window registers itself through addWindow and makeKey, and keyWindow scans the live
 * windows for the flag set by makeKey.
 */
#include "platform/ui/Application.hpp"

#include "platform/ui/Window.hpp"

#include <algorithm>

namespace ui {

Application& Application::shared() {
    static Application application;
    return application;
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    std::vector<std::shared_ptr<Window>> live;
    for (auto& weak : windows_)
        if (auto window = weak.lock()) live.push_back(std::move(window));
    return live;
}

std::shared_ptr<Window> Application::keyWindow() const {
    for (auto& window : windows())
        if (window->isKeyWindow()) return window;
    return nullptr;
}

void Application::addWindow(const std::shared_ptr<Window>& window) {
    // Expired entries are pruned here, and a window already listed is not added twice, so it keeps
    // its first position.
    std::erase_if(windows_, [](auto& weak) { return weak.expired(); });
    auto known = std::find_if(windows_.begin(), windows_.end(), [&](auto& weak) { return weak.lock() == window; });
    if (known == windows_.end()) windows_.push_back(window);
}

void Application::makeKey(Window& window) {
    // Only live windows are visited; the one passed in gets true and every other gets false, so at
    // most one is key.
    for (auto& other : windows()) other->keyWindow_ = other.get() == &window;
}

}  // namespace ui
