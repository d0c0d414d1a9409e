/*
 * Runs a view controller's life: it loads the view lazily, keeps the parent and child links,
 * drives each controller through appearing, appeared, disappearing and disappeared, and presents
 * and dismisses controllers over a window. `present` and `dismiss` change the view tree and send
 * the will-callbacks at once, then hand the rest to a `Transition` whose end callback moves views
 * and sends the did-callbacks. Presenter and presented are linked through `presented_` and the
 * weak `presenting_`, and the `presentation_` record carries what a full-screen presentation
 * removed so a later dismissal can put it back. `endAppearanceTransition` only acts after a
 * matching `beginAppearanceTransition`.
 */
#include "platform/ui/ViewController.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/TypeName.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TabBarController.hpp"
#include "platform/ui/Transition.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <typeinfo>

namespace ui {

namespace {

void log(const std::string& text) { foundation::Console::shared().print(text); }

// Completions of unanimated changes run on the next turn, after the caller's own code.
void runCompletion(std::function<void()> completion, bool animated) {
    // An animated completion is already being called from the transition's end, so it runs at
    // once.
    if (!completion) return;
    if (animated)
        completion();
    else
        dispatch::main().async(std::move(completion));
}

}  // namespace

ViewController::ViewController() = default;

// The coder is not read; the controller starts in its default state.
ViewController::ViewController(const Coder&) {}

// The view and the children may outlive this controller, so their raw back-pointers are cleared,
// but only where they still point here.
ViewController::~ViewController() {
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    for (auto& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

std::shared_ptr<View> ViewController::view() {
    // `loadingView_` stops re-entry: a call to `view()` from inside `loadView` returns the
    // current, possibly null, view instead of loading again. Should the view later be set to null,
    // the next call loads it again and calls `viewDidLoad` again.
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        // An overriding `loadView` that sets no view still leaves the controller with a
        // screen-sized plain view.
        if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

// The old view loses its controller pointer only if it still names this controller.
void ViewController::setView(std::shared_ptr<View> view) {
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    view_ = std::move(view);
    if (view_) view_->setViewController(this);
}

void ViewController::loadView() {
    if (viewLoader_)
        setView(viewLoader_());
    else
        setView(std::make_shared<View>(Screen::main().bounds()));
}

// The navigation item follows the title only once it exists; it is created lazily from the current
// title.
void ViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    if (navigationItem_) navigationItem_->setTitle(title_);
}

std::shared_ptr<NavigationItem> ViewController::navigationItem() {
    if (!navigationItem_) navigationItem_ = std::make_shared<NavigationItem>(title_);
    return navigationItem_;
}

std::shared_ptr<ViewController> ViewController::parent() const {
    // `parent_` is a raw pointer, so the owning pointer is rebuilt through the weak
    // self-reference; this is null when the parent is not held by a `std::shared_ptr`.
    return parent_ ? parent_->weak_from_this().lock() : nullptr;
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    // Null, self and an existing child are ignored; the loop then refuses any ancestor, which
    // would make a cycle (B under A: `B->addChild(A)` finds A on B's parent chain).
    if (!child || child.get() == this || child->parent_ == this) return;
    for (ViewController* p = this; p; p = p->parent_)
        if (p == child.get()) return;
    // Moving between containers goes through `removeFromParent`, so the old parent sees
    // `childWillBeRemoved`.
    if (child->parent_) child->removeFromParent();
    child->willMove(this);
    children_.push_back(child);
    child->parent_ = this;
}

void ViewController::removeFromParent() {
    if (!parent_) return;
    // Erasing from the parent's `children_` may drop the last owner; `self` keeps this alive until
    // `didMove` has run.
    auto self = weak_from_this().lock();
    ViewController* parent = parent_;
    parent->childWillBeRemoved(*this);
    if (parent_ != parent) return;  // the container has let go already
    std::erase_if(parent->children_, [&](auto& c) { return c.get() == this; });
    parent_ = nullptr;
    didMove(nullptr);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // The search starts at the parent, so a navigation controller is never its own
    // `navigationController`.
    for (ViewController* p = parent_; p; p = p->parent_)
        if (auto nav = dynamic_cast<NavigationController*>(p))
            return std::static_pointer_cast<NavigationController>(nav->weak_from_this().lock());
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (ViewController* p = parent_; p; p = p->parent_)
        if (auto tab = dynamic_cast<TabBarController*>(p))
            return std::static_pointer_cast<TabBarController>(tab->weak_from_this().lock());
    return nullptr;
}

std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<ViewController>> shown;
    // Only children whose views sit inside this view get appearance callbacks; a child whose view
    // is not yet loaded or not attached is skipped.
    for (auto& child : children_)
        if (view_ && child->view_ && child->view_->isDescendant(*view_)) shown.push_back(child);
    return shown;
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // A begin in the direction already under way or reached is ignored; a begin in the other
    // direction switches the pending state.
    if (isAppearing) {
        if (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared) return;
        appearance_ = Appearance::appearing;
    } else {
        if (appearance_ == Appearance::disappearing || appearance_ == Appearance::disappeared) return;
        appearance_ = Appearance::disappearing;
    }
    // Callbacks may release this controller, so a strong reference is held until they return.
    auto self = weak_from_this().lock();
    appearanceAnimated_ = animated;
    if (isAppearing) {
        // Appearing loads the view first, so `viewWillAppear` always has one.
        loadViewIfNeeded();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (auto& child : childrenForAppearance()) child->beginAppearanceTransition(isAppearing, animated);
}

// The direction and the animated flag come from the last begin; with nothing pending nothing
// happens and the children are left alone.
void ViewController::endAppearanceTransition() {
    auto self = weak_from_this().lock();
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    for (auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

std::string ViewController::describe() const { return foundation::unqualifiedTypeName(typeid(*this)); }

ViewController* ViewController::rootOfHierarchy() {
    ViewController* root = this;
    while (root->parent_) root = root->parent_;
    return root;
}

// The first controller from this one up through its ancestors that presents something, so a child
// asks on behalf of its container.
ViewController* ViewController::presentationHolder() const {
    for (auto p = const_cast<ViewController*>(this); p; p = p->parent_)
        if (p->presented_) return p;
    return nullptr;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    auto holder = presentationHolder();
    return holder ? holder->presented_ : nullptr;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    // Also walks the ancestors: a child inside a presented container reports the container's
    // presenter.
    for (auto p = this; p; p = p->parent_)
        if (auto presenting = p->presenting_.lock()) return presenting;
    return nullptr;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             std::function<void()> completion) {
    if (!controller || controller.get() == this) return;
    // A controller that has a parent, is already presented or whose view is already in a window
    // cannot be presented.
    if (controller->parent_ || !controller->presenting_.expired() ||
        (controller->view_ && controller->view_->window())) {
        log("Refused to present " + controller->describe() + ": it is already presented, shown or in a container");
        return;
    }
    auto style = controller->modalPresentationStyle_;
    if (style == ModalPresentationStyle::automatic) style = ModalPresentationStyle::fullScreen;
    // The presenter is the top of the containment chain, unless an over-current-context
    // presentation finds a nearer controller, this one included, that defines the context.
    ViewController* presenter = rootOfHierarchy();
    if (style == ModalPresentationStyle::overCurrentContext)
        for (ViewController* p = this; p; p = p->parent_)
            if (p->definesPresentationContext_) {
                presenter = p;
                break;
            }
    // Each presenter holds at most one presentation.
    if (presenter->presented_) {
        log("Refused to present " + controller->describe() + " on " + presenter->describe() + ": it already presents " +
            presenter->presented_->describe());
        return;
    }
    auto window = presenter->view_ ? presenter->view_->window() : nullptr;
    if (!window) {
        log("Refused to present " + controller->describe() + " on " + presenter->describe() + ": its view is in no window");
        return;
    }
    // `shared_from_this` throws `std::bad_weak_ptr` if the presenter is not held by a
    // `std::shared_ptr`.
    auto presenterShared = presenter->shared_from_this();
    presenter->presented_ = controller;
    controller->presenting_ = presenterShared;
    // Clears anything left from an earlier presentation of this controller.
    controller->presentation_ = {};
    bool covers = style == ModalPresentationStyle::fullScreen;
    controller->presentation_.coversPresenter = covers;

    auto view = controller->view();
    auto& context = *presenter->view_;
    // Over current context covers only the presenter's own bounds, converted to window
    // coordinates; otherwise the whole window. Either way the view goes straight into the window.
    view->setFrame(style == ModalPresentationStyle::overCurrentContext ? context.convertTo(context.bounds(), nullptr)
                                                                      : window->bounds());
    window->addSubview(view);
    controller->beingPresented_ = true;
    // Only a full-screen presentation makes the presenter disappear.
    if (covers) presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    window->layoutIfNeeded();

    auto end = [presenterShared, controller, covers, animated, completion = std::move(completion)]() mutable {
        controller->beingPresented_ = false;
        // If the presentation was dismissed before this ran, the presenter is left alone.
        // Otherwise its view leaves the tree, and its superview and index are kept for `dismiss`:
        // siblings `[covered, other]` record index 0.
        if (covers && presenterShared->presented_ == controller) {
            auto& covering = controller->presentation_;
            if (auto covered = presenterShared->view_; covered && covered->superview()) {
                auto superview = covered->superview();
                auto& siblings = superview->subviews();
                covering.coveredView = covered;
                covering.coveredSuperview = superview;
                covering.coveredIndex = size_t(std::find(siblings.begin(), siblings.end(), covered) - siblings.begin());
                covered->removeFromSuperview();
            }
            presenterShared->endAppearanceTransition();
        }
        controller->endAppearanceTransition();
        runCompletion(std::move(completion), animated);
    };
    auto transition = Transition::start(animated ? Transition::presentationDuration : 0, std::move(end));
    // With zero duration the end may already have run; a transition is only kept while running, so
    // `dismiss` can finish it or chain onto it.
    if (!transition->isFinished()) controller->presentation_.transition = transition;
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    std::shared_ptr<ViewController> presented;
    // Called on a presenter, this dismisses what it or an ancestor presents; called on a presented
    // controller that presents nothing, it dismisses the presented root of its own hierarchy.
    if (auto holder = presentationHolder()) {
        presented = holder->presented_;
    } else {
        auto root = rootOfHierarchy();
        if (!root->presenting_.expired()) presented = root->shared_from_this();
    }
    if (!presented) {
        // With nothing to dismiss the completion still runs, on the next turn.
        runCompletion(std::move(completion), false);
        return;
    }
    if (presented->beingDismissed_) {
        // A second dismissal while one is running chains its completion onto that transition, or
        // queues it if the transition has ended.
        if (auto running = presented->presentation_.transition.lock())
            running->then(std::move(completion));
        else
            runCompletion(std::move(completion), false);
        return;
    }
    auto presenter = presented->presenting_.lock();
    if (!presenter) return;

    // Everything above goes too; a presentation still coming in ends first.
    std::vector<std::shared_ptr<ViewController>> chain;
    // With A presenting B presenting C, `chain` is `[B, C]`; disappearance begins with C, then B.
    for (auto c = presented; c; c = c->presentedViewController()) chain.push_back(c);
    for (auto& c : chain)
        if (auto running = c->presentation_.transition.lock()) running->finish();

    for (auto& c : chain) c->beingDismissed_ = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->beginAppearanceTransition(false, animated);
    // Only a full-screen presentation removed the presenter's view. It goes back at its saved
    // index, clamped to the present sibling count, and only if it is still detached.
    bool uncovers = presented->presentation_.coversPresenter;
    if (uncovers) {
        auto& covering = presented->presentation_;
        auto covered = covering.coveredView.lock();
        auto superview = covering.coveredSuperview.lock();
        if (covered && superview && !covered->superview())
            superview->insertSubview(covered, std::min(covering.coveredIndex, superview->subviews().size()));
        presenter->beginAppearanceTransition(true, animated);
        if (auto window = presenter->view_ ? presenter->view_->window() : nullptr) window->layoutIfNeeded();
    }

    auto end = [presenter, chain, uncovers, animated, completion = std::move(completion)]() mutable {
        // Views leave from the top of the stack down; the links are cleared afterwards, and
        // `presented_` only where it still names that controller.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto& c = *it;
            if (c->view_) c->view_->removeFromSuperview();
            c->endAppearanceTransition();
        }
        for (auto& c : chain) {
            c->beingDismissed_ = false;
            if (auto from = c->presenting_.lock())
                if (from->presented_ == c) from->presented_.reset();
            c->presenting_.reset();
        }
        if (uncovers) presenter->endAppearanceTransition();
        runCompletion(std::move(completion), animated);
    };
    auto transition = Transition::start(animated ? Transition::presentationDuration : 0, std::move(end));
    if (!transition->isFinished()) presented->presentation_.transition = transition;
}

void ViewController::rootViewControllerDidChange(Window& window, const std::shared_ptr<ViewController>& previous,
                                                 const std::shared_ptr<ViewController>& current) {
    if (previous) {
        // What the old root presents leaves with it.
        if (previous->presented_) previous->dismiss(false);
        previous->beginAppearanceTransition(false, false);
        if (previous->view_ && previous->view_->superview().get() == &window) previous->view_->removeFromSuperview();
        previous->endAppearanceTransition();
    }
    if (current) {
        auto view = current->view();
        view->setFrame(window.bounds());
        // The new root goes in at index 0, beneath any presented views already in the window.
        window.insertSubview(view, 0);
        current->beginAppearanceTransition(true, false);
        window.layoutIfNeeded();
        current->endAppearanceTransition();
    }
}

}  // namespace ui
