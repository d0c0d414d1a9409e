#pragma once

#include "platform/ui/Geometry.hpp"
#include "platform/ui/Presentation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Coder;
class NavigationController;
class NavigationItem;
class TabBarController;
class Transition;
class View;
class Window;

// A screen: owns a view tree (made on first read of `view`), hears of its appearance, holds
// child controllers and presents others modally. Held by std::shared_ptr.
//
// Timing, on the main loop's clock: an animated push or pop lasts Transition::pushDuration, an
// animated present or dismiss Transition::presentationDuration. The will-callbacks run when the
// change is asked for (the leaving screen's first), the did-callbacks when the transition ends
// (again the leaving screen's first). Without animation the transition ends inside the call. A
// present or dismiss completion runs when the transition ends; without animation, on the next
// turn of the main loop, so code after the call runs first.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    ViewController();
    // Creation from a storyboard archive.
    explicit ViewController(const Coder& coder);
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // ---- The view.
    // Loads it on first read: loadView, then viewDidLoad, once.
    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }
    // Replaces the view; none unloads it (the next read loads it again).
    void setView(std::shared_ptr<View> view);
    // Makes the view: the archive's view when the controller came from a storyboard scene that
    // has one, else a plain view the size of the screen. Overrides call setView.
    virtual void loadView();
    // Set by the storyboard: how loadView builds the scene's view.
    void setViewLoader(std::function<std::shared_ptr<View>()> loader) { viewLoader_ = std::move(loader); }

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    // Around each layoutSubviews of the view.
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // Called once the storyboard archive the controller came from is built.
    virtual void awakeFromNib() {}

    // ---- Title and navigation item.
    const std::optional<std::string>& title() const { return title_; }
    // Also the navigation item's title.
    void setTitle(std::optional<std::string> title);
    // Made on first read.
    std::shared_ptr<NavigationItem> navigationItem();

    // ---- Containment.
    std::shared_ptr<ViewController> parent() const;
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    // Adds a child (leaving its old parent first); calls willMove(toParent:) on it. The caller
    // adds the child's view and calls didMove(toParent:).
    void addChild(const std::shared_ptr<ViewController>& child);
    // Leaves the parent and calls didMove(toParent: none). A container updates what it shows: a
    // navigation controller takes the controller off its stack, wherever it stands.
    void removeFromParent();
    virtual void willMove(ViewController* parent) {}
    virtual void didMove(ViewController* parent) {}
    // The nearest navigation or tab container among the ancestors.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // ---- Appearance, for containers that show and hide children themselves. The calls are
    // counted out: a second begin in the same direction, or an end with nothing begun, does nothing.
    // Containers forward them to the children whose views are inside their own.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    bool isMovingToParent() const { return movingToParent_; }
    bool isMovingFromParent() const { return movingFromParent_; }

    // ---- Presentation.
    // Presents over this controller's presentation context (see ModalPresentationStyle). Refused,
    // with a console line and the completion never run, when the controller is already presented
    // or has a parent, when this hierarchy already presents one, or when this view is in no window.
    void present(const std::shared_ptr<ViewController>& controller, bool animated,
                 std::function<void()> completion = {});
    // Dismisses what this controller (or an ancestor) presents, with everything above it; else
    // dismisses this controller's own hierarchy from its presenter; else only runs the completion
    // on the next turn. Asked again during the same dismissal, it runs the completion after it.
    void dismiss(bool animated, std::function<void()> completion = {});
    // What this controller or its nearest presenting ancestor presents.
    std::shared_ptr<ViewController> presentedViewController() const;
    // The controller presenting this one or its nearest presented ancestor.
    std::shared_ptr<ViewController> presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { modalTransitionStyle_ = style; }
    bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }

    // The class name, for console lines.
    std::string describe() const;

    // Called by Window when its root controller changes: the new root's view fills the window and
    // appears; the old one's leaves and disappears, and what the old one presents is dismissed.
    static void rootViewControllerDidChange(Window& window, const std::shared_ptr<ViewController>& previous,
                                            const std::shared_ptr<ViewController>& current);

protected:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    // Containers keep what they show in step when a child leaves by removeFromParent.
    virtual void childWillBeRemoved(ViewController& child) {}
    // The children whose appearance follows this controller's.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;
    // For containers moving controllers in steps: the parent link without the will/did calls,
    // and the moving flags.
    static void setParentLinkOf(ViewController& child, ViewController* parent) { child.parent_ = parent; }
    static void setMovingToParent(ViewController& child, bool moving) { child.movingToParent_ = moving; }
    static void setMovingFromParent(ViewController& child, bool moving) { child.movingFromParent_ = moving; }
    std::vector<std::shared_ptr<ViewController>>& mutableChildren() { return children_; }
    // Between a will-appear and the next will-disappear.
    bool isAppearingOrAppeared() const {
        return appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
    }

private:
    ViewController* rootOfHierarchy();
    ViewController* presentationHolder() const;
    void finishDismissal(const std::shared_ptr<ViewController>& presented, bool animated);

    std::shared_ptr<View> view_;
    std::function<std::shared_ptr<View>()> viewLoader_;
    bool loadingView_ = false;
    std::optional<std::string> title_;
    std::shared_ptr<NavigationItem> navigationItem_;

    // The parent owns its children; this link is cleared by the parent before it lets go.
    ViewController* parent_ = nullptr;
    std::vector<std::shared_ptr<ViewController>> children_;

    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;

    bool movingToParent_ = false;
    bool movingFromParent_ = false;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::automatic;
    ModalTransitionStyle modalTransitionStyle_ = ModalTransitionStyle::coverVertical;
    bool definesPresentationContext_ = false;
    // Set on the presented controller for its time on screen.
    struct Presentation {
        bool coversPresenter = false;
        // Where the covered view goes back on dismissal.
        std::weak_ptr<View> coveredView;
        std::weak_ptr<View> coveredSuperview;
        size_t coveredIndex = 0;
        std::weak_ptr<Transition> transition;
    };
    Presentation presentation_;
};

}  // namespace ui
