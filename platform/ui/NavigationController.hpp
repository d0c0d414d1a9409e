#pragma once

#include "platform/ui/ViewController.hpp"

#include <memory>
#include <vector>

namespace ui {

class NavigationBar;
class ScreenEdgePanGestureRecognizer;
class Transition;

// A stack of screens, the top one shown, under a navigation bar. Its children are its stack.
// The stack changes at once; what is shown follows at the end of the transition (see
// ViewController for the timing). A change asked for while a transition runs ends that one first.
class NavigationController : public ViewController {
public:
    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> rootViewController);
    explicit NavigationController(const Coder& coder);
    ~NavigationController() override;

    // Bottom to top.
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return children(); }
    std::shared_ptr<ViewController> topViewController() const;
    // The top one, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    // A controller already on the stack, a navigation controller, or none is refused with a
    // console line.
    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // The popped controller; none when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    // The popped controllers, bottom to top; none when the controller is not on the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller,
                                                                     bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    // A list naming a controller twice is refused with a console line.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);

    // Made with the controller.
    const std::shared_ptr<NavigationBar>& navigationBar() const { return navigationBar_; }
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // A swipe from the left edge pops the top screen (animated). Without a delegate it begins only
    // when the bar is shown; with one, the delegate decides. Either way it never pops the root.
    std::shared_ptr<ScreenEdgePanGestureRecognizer> interactivePopGestureRecognizer() const;

    void loadView() override;
    void viewWillLayoutSubviews() override;

protected:
    void childWillBeRemoved(ViewController& child) override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    class PopRecognizer;

    void replaceStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated);
    void finishRunningTransition();
    void updateNavigationBarItems();
    bool isOnScreen() const;

    std::shared_ptr<NavigationBar> navigationBar_;
    bool navigationBarHidden_ = false;
    std::shared_ptr<ScreenEdgePanGestureRecognizer> popRecognizer_;
    std::weak_ptr<Transition> transition_;
    // The controller on screen (it stays the shown one until a transition away from it ends).
    std::weak_ptr<ViewController> shown_;
};

}  // namespace ui
