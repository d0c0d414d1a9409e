/*
 * Implements the view tree: each view owns its subviews and holds its superview weakly. Moving a
 * view sends will-notifications, detaches and inserts it, then sends did-notifications; window
 * notifications go out only when the window changes. Geometry changes mark views with
 * setNeedsLayout and tell the layout engine through layout::invalidate. layoutIfNeeded then solves
 * constraints and runs layoutSubviews on dirty views until none is dirty. Coordinates convert
 * through the root.
 */
#include "platform/ui/View.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/TypeName.hpp"
#include "platform/layout/Engine.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <chrono>
#include <typeinfo>

namespace ui {

namespace {

// Rounds of solving and laying out in one layoutIfNeeded before giving up on a layoutSubviews
// that keeps asking for more.
constexpr int maxLayoutRounds = 16;
// Set while layoutIfNeeded runs its rounds, so a nested call from a layoutSubviews only updates
// frames instead of starting rounds of its own.
bool inLayoutPass = false;

// Starts at the view itself, so a Window is its own window; a view in no window gives null.
Window* windowOf(const View* view) {
    while (view) {
        if (auto window = dynamic_cast<const Window*>(view)) return const_cast<Window*>(window);
        auto parent = view->superview();
        view = parent.get();
    }
    return nullptr;
}

}  // namespace

View::View(const Rect& frame) : frame_(frame), layer_(std::make_shared<Layer>()) {
    layer_->setFrame(frame);
}

View::~View() = default;

void View::setFrame(const Rect& frame) {
    if (frame == frame_) return;
    // Only a size change re-runs layoutSubviews; moving a view does not.
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    layer_->setFrame(frame);
    if (resized) setNeedsLayout();
    if (translatesAutoresizingMask_) layout::invalidate(*this);
}

void View::setBounds(const Rect& bounds) {
    // Keeps the center: with the center at (50, 50), bounds of 40 × 20 give the frame (30, 40, 40,
    // 20). The origin is stored before setFrame, which may mark layout.
    Point c = center();
    // Scrolling moves the bounds origin; lists lay out the rows that came into view.
    if (bounds.origin != boundsOrigin_) setNeedsLayout();
    boundsOrigin_ = bounds.origin;
    setFrame({c.x - bounds.size.width / 2, c.y - bounds.size.height / 2, bounds.size.width, bounds.size.height});
}

void View::setCenter(Point center) {
    setFrame({center.x - frame_.size.width / 2, center.y - frame_.size.height / 2, frame_.size.width,
              frame_.size.height});
}

std::shared_ptr<Window> View::window() const {
    Window* window = windowOf(this);
    return window ? std::static_pointer_cast<Window>(window->shared_from_this()) : nullptr;
}

bool View::isDescendant(const View& view) const {
    for (const View* v = this; v;) {
        if (v == &view) return true;
        auto parent = v->superview();
        v = parent.get();
    }
    return false;
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& viewToAdd, size_t index) {
    // A copy: the argument may be an element of the old superview's list, which changes below.
    auto view = viewToAdd;
    // Nothing happens for null, or for this view or one of its ancestors, which would make a
    // cycle.
    if (!view || isDescendant(*view)) return;
    Window* oldWindow = windowOf(view.get());
    Window* newWindow = windowOf(this);
    auto oldSuperview = view->superview();
    if (oldSuperview.get() == this) {
        // Only its place in the z-order changes.
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        size_t from = size_t(it - subviews_.begin());
        subviews_.erase(it);
        // Erasing shifted later subviews left, so a target past the old place is reduced: in [A,
        // B, C], A to index 3 gives [B, C, A]. A reorder sends no notifications and marks no
        // layout.
        subviews_.insert(subviews_.begin() + std::min(index > from ? index - 1 : index, subviews_.size()), view);
        return;
    }
    // Will-notifications come while the view is still in its old place; did-notifications come
    // once it is linked here.
    view->willMoveToSuperview(this);
    if (oldWindow != newWindow) view->notifyWillMoveToWindow(newWindow);
    if (oldSuperview) view->detachFromSuperview();
    subviews_.insert(subviews_.begin() + std::min(index, subviews_.size()), view);
    view->superview_ = weak_from_this();
    view->setNeedsLayout();
    setNeedsLayout();
    layout::invalidate(*view);
    didAddSubview(*view);
    view->didMoveToSuperview();
    if (oldWindow != newWindow) view->notifyDidMoveToWindow();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    // Front means last, because hitTest visits subviews from the end.
    if (view && view->superview().get() == this) insertSubview(view, subviews_.size());
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // Keeps this view alive until the notifications are done, even when the parent held the last reference.
    auto self = shared_from_this();
    Window* oldWindow = windowOf(this);
    willMoveToSuperview(nullptr);
    if (oldWindow) notifyWillMoveToWindow(nullptr);
    detachFromSuperview();
    didMoveToSuperview();
    if (oldWindow) notifyDidMoveToWindow();
}

void View::detachFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // The parent and the layout engine hear of the removal while the view is still listed;
    // afterwards both parent and child are invalidated.
    parent->willRemoveSubview(*this);
    layout::willRemoveFromSuperview(*this);
    auto& siblings = parent->subviews_;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](auto& v) { return v.get() == this; }));
    superview_.reset();
    parent->setNeedsLayout();
    layout::invalidate(*parent);
    layout::invalidate(*this);
}

void View::notifyWillMoveToWindow(Window* newWindow) {
    willMoveToWindow(newWindow);
    for (auto& child : subviews_) child->notifyWillMoveToWindow(newWindow);
}

void View::notifyDidMoveToWindow() {
    didMoveToWindow();
    // Parents hear before children. This list is a copy because didMoveToWindow may change the
    // subviews.
    auto children = subviews_;
    for (auto& child : children) child->notifyDidMoveToWindow();
}

void View::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Stack views drop hidden arranged views from their layout.
    layout::invalidate(*this);
    if (auto parent = superview()) parent->setNeedsLayout();
}

std::shared_ptr<const Color> View::tintColor() const {
    for (const View* v = this; v;) {
        if (v->tintColor_) return v->tintColor_;
        auto parent = v->superview();
        v = parent.get();
    }
    return Color::systemBlue();
}

void View::setTintColor(std::shared_ptr<const Color> color) {
    tintColor_ = std::move(color);
    // Only descendants that inherit the tint are notified. A subtree with its own tint is skipped
    // whole, because its color did not change.
    std::function<void(View&)> notify = [&](View& v) {
        v.tintColorDidChange();
        for (auto& child : v.subviews_)
            if (!child->tintColor_) notify(*child);
    };
    notify(*this);
}

std::shared_ptr<View> View::viewWithTag(int tag) {
    // Depth first, this view before its subviews in order; the first match wins.
    if (tag_ == tag) return shared_from_this();
    for (auto& child : subviews_)
        if (auto found = child->viewWithTag(tag)) return found;
    return nullptr;
}

std::string View::typeName() const { return foundation::unqualifiedTypeName(typeid(*this)); }

std::shared_ptr<View> View::hitTest(Point point) {
    // A hidden view, one with alpha below 0.01, one that ignores interaction, or a point outside
    // the bounds gives null for the whole subtree.
    if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled_ || !pointInside(point)) return nullptr;
    // The front-most subview is tried first. A point at (30, 40), for a child framed at (10, 10)
    // with bounds origin (0, 100), becomes (20, 130).
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto& child = *it;
        Point local{point.x - child->frame_.origin.x + child->boundsOrigin_.x,
                    point.y - child->frame_.origin.y + child->boundsOrigin_.y};
        if (auto hit = child->hitTest(local)) return hit;
    }
    return shared_from_this();
}

bool View::pointInside(Point point) const { return bounds().contains(point); }

const View& View::root() const {
    const View* v = this;
    while (auto parent = v->superview()) v = parent.get();
    return *v;
}

Point View::toRoot(Point point) const {
    // Each step subtracts a view's bounds origin and adds its frame origin; the root itself is not
    // transformed.
    for (const View* v = this; v;) {
        auto parent = v->superview();
        if (!parent) break;
        point = {point.x - v->boundsOrigin_.x + v->frame_.origin.x, point.y - v->boundsOrigin_.y + v->frame_.origin.y};
        v = parent.get();
    }
    return point;
}

Point View::fromRoot(Point point) const {
    auto parent = superview();
    if (!parent) return point;
    // Converts into the parent first, then undoes this view's step, mirroring toRoot.
    point = parent->fromRoot(point);
    return {point.x - frame_.origin.x + boundsOrigin_.x, point.y - frame_.origin.y + boundsOrigin_.y};
}

Point View::convertTo(Point point, const View* view) const {
    Point inRoot = toRoot(point);
    return view ? view->fromRoot(inRoot) : inRoot;
}

Point View::convertFrom(Point point, const View* view) const {
    return fromRoot(view ? view->toRoot(point) : point);
}

Rect View::convertTo(const Rect& rect, const View* view) const {
    // Only the origin is converted; the size is the same everywhere.
    return {convertTo(rect.origin, view), rect.size};
}

Rect View::convertFrom(const Rect& rect, const View* view) const {
    return {convertFrom(rect.origin, view), rect.size};
}

bool View::endEditing(bool force) {
    bool allResigned = true;
    if (isFirstResponder() && !resignFirstResponder()) allResigned = false;
    auto children = subviews_;
    // The child call comes first in the && so every descendant is asked even after a refusal. The
    // result says whether all of them resigned.
    for (auto& child : children) allResigned = child->endEditing(force) && allResigned;
    return allResigned;
}

void View::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translatesAutoresizingMask_) return;
    translatesAutoresizingMask_ = translates;
    layout::invalidate(*this);
}

void View::invalidateIntrinsicContentSize() {
    layout::invalidate(*this);
    if (auto parent = superview()) parent->setNeedsLayout();
}

LayoutPriority View::contentHuggingPriority(Axis axis) const { return hugging_[int(axis)]; }

void View::setContentHuggingPriority(LayoutPriority priority, Axis axis) {
    hugging_[int(axis)] = priority;
    layout::invalidate(*this);
}

LayoutPriority View::contentCompressionResistancePriority(Axis axis) const {
    return compressionResistance_[int(axis)];
}

void View::setContentCompressionResistancePriority(LayoutPriority priority, Axis axis) {
    compressionResistance_[int(axis)] = priority;
    layout::invalidate(*this);
}

void View::setLayoutMargins(const EdgeInsets& margins) {
    if (margins == layoutMargins_) return;
    layoutMargins_ = margins;
    setNeedsLayout();
    layout::invalidate(*this);
}

EdgeInsets View::safeAreaInsets() const {
    // Insets say how far the window's unsafe margins reach into this view. With a window top inset
    // of 47, a view at y 20 gets top 27, while one at y 100 gets 0.
    auto window = this->window();
    if (!window) return {};
    EdgeInsets unsafe = window->safeAreaInsets();
    Rect inWindow = convertTo(bounds(), nullptr);
    Rect safe = window->bounds().inset(unsafe);
    return {std::max(0.0, safe.minY() - inWindow.minY()), std::max(0.0, safe.minX() - inWindow.minX()),
            std::max(0.0, inWindow.maxY() - safe.maxY()), std::max(0.0, inWindow.maxX() - safe.maxX())};
}

void View::addConstraint(std::shared_ptr<layout::Constraint> constraint) {
    if (!constraint) return;
    constraints_.push_back(std::move(constraint));
    layout::invalidate(*this);
}

void View::removeConstraint(const std::shared_ptr<layout::Constraint>& constraint) {
    auto it = std::find(constraints_.begin(), constraints_.end(), constraint);
    if (it == constraints_.end()) return;
    constraints_.erase(it);
    layout::invalidate(*this);
}

void View::layoutIfNeeded() {
    // Layout always starts from the root, whichever view is asked.
    auto& top = const_cast<View&>(root());
    if (inLayoutPass) {
        // Asked from inside a layoutSubviews: bring the frames up to date; the pass in progress
        // goes on to the views below.
        layout::layoutHierarchy(top);
        return;
    }
    inLayoutPass = true;
    // Clears the flag on every exit, including an exception.
    struct Reset {
        ~Reset() { inLayoutPass = false; }
    } reset;
    // A layoutSubviews may change constraints or mark views again: solve and lay out until calm.
    for (int round = 0; round < maxLayoutRounds; ++round) {
        layout::layoutHierarchy(top);
        // Stops once a round ran no layoutSubviews; after maxLayoutRounds it returns even if views
        // are still marked.
        if (!top.layoutDirtySubtree()) return;
    }
}

bool View::layoutDirtySubtree() {
    bool ran = false;
    if (needsLayout_) {
        // Cleared before layoutSubviews, so a layoutSubviews that marks the view again is picked
        // up next round.
        needsLayout_ = false;
        if (viewController_) viewController_->viewWillLayoutSubviews();
        layoutSubviews();
        if (viewController_) viewController_->viewDidLayoutSubviews();
        ran = true;
    }
    // A copy: layoutSubviews may add or remove subviews.
    auto children = subviews_;
    // The child call comes first in the || so every subtree is visited.
    for (auto& child : children) ran = child->layoutDirtySubtree() || ran;
    return ran;
}

void View::sizeToFit() {
    Size size = sizeThatFits(frame_.size);
    setFrame({frame_.origin, size});
}

Size View::systemLayoutSizeFitting(Size targetSize, LayoutPriority horizontalFittingPriority,
                                   LayoutPriority verticalFittingPriority) {
    return layout::fittingSize(*this, targetSize, horizontalFittingPriority, verticalFittingPriority);
}

void View::animate(double duration, const std::function<void()>& animations, std::function<void(bool)> completion) {
    // Changes apply at once without interpolation. The completion runs with true on the main loop
    // after the duration, with a negative duration counted as 0; it waits for the loop even at 0.
    if (animations) animations();
    if (!completion) return;
    auto wait = std::chrono::duration_cast<dispatch::Duration>(
        std::chrono::duration<double>(std::max(0.0, duration)));
    dispatch::main().asyncAfter(wait, [completion = std::move(completion)] { completion(true); });
}

}  // namespace ui
