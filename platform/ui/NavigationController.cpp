/*
 * Runs a stack of view controllers whose children list is the stack, showing the top one's view
 * under a navigation bar that mirrors their navigation items. Every push, pop and replacement
 * builds a new list and goes through replaceStack, which finishes any running transition, sorts
 * controllers into entering and leaving, updates parent links and the bar at once, and defers
 * removing the old view, ending appearance calls and unlinking the previously shown controller
 * until a Transition ends. shown_ is the controller actually on screen. The back button and the
 * edge-swipe gesture reach popViewController through weak references.
 */
#include "platform/ui/NavigationController.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScreenEdgePanGestureRecognizer.hpp"
#include "platform/ui/Transition.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>

namespace ui {

namespace {
constexpr double barHeight = 44;

// Matches by identity, so it works from a raw pointer such as a child passed by reference.
bool containsController(const std::vector<std::shared_ptr<ViewController>>& list, const ViewController* c) {
    return std::any_of(list.begin(), list.end(), [&](auto& e) { return e.get() == c; });
}
}  // namespace

// Its rule without a delegate: a shown bar and something to pop back to.
class NavigationController::PopRecognizer : public ScreenEdgePanGestureRecognizer {
public:
    // Weak, so the recognizer, held by the controller and its view, never keeps the controller
    // alive; empty until loadView sets it, so the gesture cannot begin before then.
    std::weak_ptr<NavigationController> navigation;

protected:
    bool shouldBeginWithoutDelegate() override {
        auto nav = navigation.lock();
        return nav && nav->viewControllers().size() > 1 && !nav->isNavigationBarHidden();
    }
};

// The recognizer is made here but wired to the controller only in loadView, because
// shared_from_this cannot be used while the object is still being constructed.
NavigationController::NavigationController() : navigationBar_(std::make_shared<NavigationBar>()) {
    auto recognizer = std::make_shared<PopRecognizer>();
    recognizer->setEdges(RectEdge::left);
    popRecognizer_ = recognizer;
}

NavigationController::NavigationController(std::shared_ptr<ViewController> rootViewController)
    : NavigationController() {
    if (!rootViewController) return;
    // The root is added directly rather than through replaceStack, which calls shared_from_this
    // and so cannot run during construction; a null root leaves the stack empty.
    addChild(rootViewController);
    rootViewController->didMove(this);
    updateNavigationBarItems();
}

NavigationController::NavigationController(const Coder& coder) : NavigationController() {}

NavigationController::~NavigationController() = default;

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

std::shared_ptr<ScreenEdgePanGestureRecognizer> NavigationController::interactivePopGestureRecognizer() const {
    return popRecognizer_;
}

// Builds the container view with the bar in it, then wires the back action and the pop gesture
// through weak references so neither keeps the controller alive.
void NavigationController::loadView() {
    auto view = std::make_shared<View>(Screen::main().bounds());
    setView(view);
    view->addSubview(navigationBar_);
    navigationBar_->setHidden(navigationBarHidden_);
    auto weak = std::weak_ptr<NavigationController>(
        std::static_pointer_cast<NavigationController>(shared_from_this()));
    navigationBar_->setBackAction([weak] {
        if (auto nav = weak.lock()) nav->popViewController(true);
    });
    auto recognizer = std::static_pointer_cast<PopRecognizer>(popRecognizer_);
    recognizer->navigation = weak;
    recognizer->addTarget([weak](GestureRecognizer& r) {
        auto nav = weak.lock();
        // Pops only once the swipe has ended, and checks the depth again in case the stack shrank
        // while the swipe was in progress.
        if (nav && r.state() == GestureRecognizerState::ended && nav->viewControllers().size() > 1)
            nav->popViewController(true);
    });
    view->addGestureRecognizer(popRecognizer_);
    if (auto top = topViewController()) {
        auto topView = top->view();
        topView->setFrame(view->bounds());
        view->insertSubview(topView, 0);
        shown_ = top;
    }
}

void NavigationController::viewWillLayoutSubviews() {
    auto view = viewIfLoaded();
    if (!view) return;
    // Every subview owned by a controller, including an outgoing one still present during a
    // transition, is stretched to the bounds; the bar is placed separately below the top safe-area
    // inset.
    for (auto& subview : view->subviews())
        if (subview != navigationBar_ && subview->viewController()) subview->setFrame(view->bounds());
    navigationBar_->setFrame({0, view->safeAreaInsets().top, view->bounds().width(), barHeight});
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    navigationBarHidden_ = hidden;
    navigationBar_->setHidden(hidden);
    if (auto view = viewIfLoaded()) view->setNeedsLayout();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    // Only the shown controller gets appearance calls forwarded, and only while it is still on the
    // stack; one popped but still on screen during its transition gets them directly from the end
    // of replaceStack.
    if (auto shown = shown_.lock(); shown && containsController(children(), shown.get())) return {shown};
    return {};
}

bool NavigationController::isOnScreen() const { return isAppearingOrAppeared(); }

void NavigationController::updateNavigationBarItems() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (auto& c : children()) items.push_back(c->navigationItem());
    navigationBar_->setItems(std::move(items), false);
}

void NavigationController::finishRunningTransition() {
    if (auto running = transition_.lock()) running->finish();
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    auto& console = foundation::Console::shared();
    if (!controller) return;
    if (dynamic_cast<NavigationController*>(controller.get())) {
        console.print("Refused to push a navigation controller onto another");
        return;
    }
    if (containsController(children(), controller.get())) {
        console.print("Refused to push " + controller->describe() + ": it is already on the navigation stack");
        return;
    }
    auto stack = children();
    stack.push_back(controller);
    replaceStack(std::move(stack), animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    if (children().size() <= 1) return nullptr;
    auto stack = children();
    auto popped = stack.back();
    stack.pop_back();
    replaceStack(std::move(stack), animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    auto stack = children();
    // Example: with the stack A, B, C, D, popping to B returns C and D and leaves A, B; popping to
    // D returns nothing and changes nothing.
    auto it = std::find(stack.begin(), stack.end(), controller);
    if (!controller || it == stack.end()) {
        foundation::Console::shared().print("Refused to pop to a controller that is not on the navigation stack");
        return {};
    }
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack.end());
    if (popped.empty()) return {};
    stack.erase(it + 1, stack.end());
    replaceStack(std::move(stack), animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (children().empty()) return {};
    return popToViewController(children().front(), animated);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    // Each entry is compared with those after it, so one repeated pointer is caught wherever it
    // sits; an empty list passes and empties the stack.
    for (size_t i = 0; i < controllers.size(); ++i) {
        bool bad = !controllers[i] || dynamic_cast<NavigationController*>(controllers[i].get()) ||
                   std::find(controllers.begin() + i + 1, controllers.end(), controllers[i]) != controllers.end();
        if (bad) {
            foundation::Console::shared().print(
                "Refused to set the navigation stack: its controllers must be distinct, present and not navigation "
                "controllers");
            return;
        }
    }
    replaceStack(std::move(controllers), animated);
}

void NavigationController::childWillBeRemoved(ViewController& child) {
    auto& stack = mutableChildren();
    if (!containsController(stack, &child)) return;
    if (&child != stack.back().get()) {
        // Out of the middle: nothing on screen changes; the base class unlinks it.
        std::erase_if(stack, [&](auto& c) { return c.get() == &child; });
        updateNavigationBarItems();
        return;
    }
    // The top leaves: the one below shows at once. Its link goes with the base class.
    auto remaining = stack;
    remaining.pop_back();
    replaceStack(std::move(remaining), false);
}

void NavigationController::replaceStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated) {
    // Ending a running transition first settles shown_ and the views, so the entering and leaving
    // sets below are taken against a stable state.
    finishRunningTransition();
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    auto old = children();
    std::vector<std::shared_ptr<ViewController>> entering, leaving;
    for (auto& c : stack)
        if (!containsController(old, c.get())) entering.push_back(c);
    for (auto& c : old)
        if (!containsController(stack, c.get())) leaving.push_back(c);

    for (auto& c : entering) {
        if (c->parent() && c->parent().get() != this) c->removeFromParent();
        c->willMove(this);
    }
    for (auto& c : leaving)
        if (c->parent().get() == this) c->willMove(nullptr);
    // The stack changes here, before any view moves, so children() reflects the request
    // immediately.
    mutableChildren() = stack;
    for (auto& c : entering) setParentLinkOf(*c, this);

    auto shown = shown_.lock();
    // Controllers leaving without having been on screen go at once; the shown one at the end.
    for (auto& c : leaving)
        if (c != shown && c->parent().get() == this) {
            setParentLinkOf(*c, nullptr);
            c->didMove(nullptr);
        }
    updateNavigationBarItems();

    auto top = stack.empty() ? nullptr : stack.back();
    auto view = viewIfLoaded();
    // Without a view, or when the shown controller stays on top (for example, removing one from
    // below the top), nothing on screen changes and entering controllers finish moving at once.
    if (!view || top == shown) {
        for (auto& c : entering) c->didMove(this);
        if (!view) shown_.reset();
        return;
    }
    bool visible = isOnScreen();
    // Animates only when asked, on screen, and replacing a view already shown, so the first view
    // to appear never animates.
    animated = animated && visible && shown;
    if (top) {
        auto topView = top->view();
        topView->setFrame(view->bounds());
        auto& subviews = view->subviews();
        auto bar = std::find(subviews.begin(), subviews.end(), navigationBar_);
        // Inserted just below the bar and above the old view, which stays in place until the
        // transition ends.
        view->insertSubview(topView, size_t(bar - subviews.begin()));
        // True for a push of a new top, false when a pop reveals a controller that was already on
        // the stack.
        setMovingToParent(*top, containsController(entering, top.get()));
    }
    if (shown) setMovingFromParent(*shown, containsController(leaving, shown.get()));
    // shown_ moves to the new top now, so a later change in the same transition treats it as the
    // one on screen.
    shown_ = top;
    if (visible) {
        if (shown) shown->beginAppearanceTransition(false, animated);
        if (top) top->beginAppearanceTransition(true, animated);
        if (auto window = view->window()) window->layoutIfNeeded();
    }
    auto end = [self, shown, top, entering, visible] {
        if (shown) {
            // The old view is removed only if its controller is no longer the shown one and the
            // view still sits in this container, so a quick return to that controller does not
            // tear its view down.
            if (shown != self->shown_.lock())
                if (auto shownView = shown->viewIfLoaded(); shownView && shownView->superview() == self->viewIfLoaded())
                    shownView->removeFromSuperview();
            if (visible) shown->endAppearanceTransition();
            setMovingFromParent(*shown, false);
            // A shown controller that left the stack is unlinked only after its disappearance
            // ends, and only if nothing gave it another parent in the meantime.
            if (!containsController(self->children(), shown.get()) && shown->parent().get() == self.get()) {
                setParentLinkOf(*shown, nullptr);
                shown->didMove(nullptr);
            }
        }
        if (top) {
            if (visible) top->endAppearanceTransition();
            setMovingToParent(*top, false);
        }
        for (auto& c : entering) c->didMove(self.get());
    };
    // Kept weakly; finishRunningTransition ends it early when another change arrives before it is
    // done.
    transition_ = Transition::start(animated ? Transition::pushDuration : 0, std::move(end));
}

}  // namespace ui
