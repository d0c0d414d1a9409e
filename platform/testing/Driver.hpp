#pragma once

#include "platform/ui/Geometry.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class BarButtonItem;
class NavigationController;
class View;
class ViewController;
class Window;
}  // namespace ui

namespace ui::testing {

// Drives the UI as a person would, for tests and scripted demos: finds what is on screen, taps
// and swipes through the same hit-testing and touch delivery a finger gets (so hidden views,
// disabled controls, lock covers, presented screens and running transitions get in the way),
// inspects the screen stack and runs the main loop.
//
// "Visible" means: in the window, not hidden and not (nearly) transparent itself or through an
// ancestor, and with some part inside the window that no clipping ancestor cuts away. Searches
// return the front-most match first. Every query and touch lays out the window first.
//
// Typing, row and item selection and scrolling are added beside tap() and swipeBack(): each
// finds its view, checks it is visible, and hands the touch to the view's own entry point.
class Driver {
public:
    // Without a window, the application's key window at each call.
    explicit Driver(std::shared_ptr<Window> window = nullptr);

    std::shared_ptr<Window> window() const;

    // ---- Main loop (each lays out the window afterwards).
    void runOneTurn();
    void runUntilIdle();
    void advance(double seconds);

    // ---- Finding visible views, front-most first.
    std::vector<std::shared_ptr<View>> findAll(const std::function<bool(const View&)>& match) const;
    std::shared_ptr<View> find(const std::function<bool(const View&)>& match) const;
    // The text the view shows (View::debugText) equals `text`.
    std::shared_ptr<View> findByText(std::string_view text) const;
    std::shared_ptr<View> findByIdentifier(std::string_view accessibilityIdentifier) const;
    // The type's own name, as the screen-tree dump prints it.
    std::shared_ptr<View> findByTypeName(std::string_view typeName) const;
    template <typename T>
    std::vector<std::shared_ptr<T>> findAll() const {
        std::vector<std::shared_ptr<T>> found;
        for (auto& view : findAll([](const View& v) { return dynamic_cast<const T*>(&v) != nullptr; }))
            found.push_back(std::dynamic_pointer_cast<T>(view));
        return found;
    }
    bool isVisible(const View& view) const;
    // The part of the view inside the window, in window coordinates; empty when not visible.
    Rect visibleRect(const View& view) const;

    // ---- Reading.
    std::string text(const View& view) const;
    // The name of the image an image view shows; empty for none.
    std::string imageName(const View& view) const;

    // ---- Touches. Each returns the view that took the touch, or none (nothing visible to touch,
    // nothing under the finger took it, or a transition was running).
    std::shared_ptr<View> tapAt(Point windowPoint);
    // The centre of the view's visible part.
    std::shared_ptr<View> tap(const std::shared_ptr<View>& view);
    // The front-most visible view showing the text.
    std::shared_ptr<View> tap(std::string_view text);
    std::shared_ptr<View> tapIdentifier(std::string_view accessibilityIdentifier);
    // The item's view on its bar.
    std::shared_ptr<View> tap(const std::shared_ptr<BarButtonItem>& item);
    // A swipe from the left edge to the middle of the window, half way down.
    std::shared_ptr<View> swipeBack();

    // ---- Screens.
    // The window's root, then what each presents in turn.
    std::vector<std::shared_ptr<ViewController>> presentedChain() const;
    // The screen on top: from the root, through a navigation controller's top, a tab controller's
    // selected one and what each presents.
    std::shared_ptr<ViewController> topViewController() const;
    // The navigation controller holding the top screen, and its stack.
    std::shared_ptr<NavigationController> navigationController() const;
    std::vector<std::shared_ptr<ViewController>> navigationStack() const;

    // ---- The screen tree: one line per visible view, indented two spaces a level:
    // `Type [Controller] #identifier "text" (x, y, width, height)`, the frame in the superview's
    // coordinates; the controller whose root view it is, identifier and text are left out when none.
    // A text's line breaks are written \n, so each view keeps to its line, and the rows and items of
    // tables and collections come top to bottom, as a person reads them.
    std::string screenTree() const;

private:
    std::shared_ptr<Window> requireWindow() const;

    std::shared_ptr<Window> window_;
};

}  // namespace ui::testing
