#pragma once

#include "platform/ui/View.hpp"

#include <memory>

namespace ui {

class ViewController;

// The root of a tree of views shown on the screen. It fills the main screen unless given a frame.
class Window : public View {
public:
    Window();
    explicit Window(const Rect& frame);

    const std::shared_ptr<ViewController>& rootViewController() const { return rootViewController_; }
    // The view-controller layer overrides the installing of the controller's view.
    virtual void setRootViewController(std::shared_ptr<ViewController> controller);

    // Insets of the screen's unsafe edges (status bar, home indicator), as the host or a test sets them.
    EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const EdgeInsets& insets);

    bool isKeyWindow() const { return keyWindow_; }
    // Shows the window, registers it with the application and makes it the only key window.
    void makeKeyAndVisible();
    void makeKey();

private:
    friend class Application;
    std::shared_ptr<ViewController> rootViewController_;
    EdgeInsets safeAreaInsets_;
    bool keyWindow_ = false;
};

}  // namespace ui
