#pragma once

#include "platform/ui/Geometry.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class GestureRecognizer;
class View;
class Window;

// Asked before a recogniser acts on a touch.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) { return true; }
};

enum class GestureRecognizerState { possible, began, changed, ended, cancelled, failed };

// Turns touches on its view into an action. The touch delivery offers each touch to the
// recognisers of the views on the touch's path before the views themselves; subclasses say which
// touches they take. Held by its view; it holds the view weakly.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(Action action = {});
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    void addTarget(Action action);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    std::shared_ptr<View> view() const { return view_.lock(); }
    GestureRecognizerState state() const { return state_; }

    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<GestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Where the touch is, in the given view's coordinates (the window's when none).
    Point location(const View* view) const;

    // Whether the recogniser may act now: enabled, on a view that takes touches, and allowed by
    // its delegate (or, without one, by its own rule).
    bool shouldBegin();

    // ---- Offered by the touch delivery, points in window coordinates. Return whether taken.
    virtual bool takeTap(Point point) { return false; }
    virtual bool takeSwipe(Window& window, Point from, Point to) { return false; }

    // Called by View::addGestureRecognizer / removeGestureRecognizer.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }

protected:
    // The rule when no delegate is set.
    virtual bool shouldBeginWithoutDelegate() { return true; }
    // Moves to the state and runs the actions (for began, changed and ended), with the touch at
    // `point` in window coordinates.
    void transition(GestureRecognizerState state, Point point);

private:
    std::vector<Action> actions_;
    bool enabled_ = true;
    std::weak_ptr<View> view_;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    GestureRecognizerState state_ = GestureRecognizerState::possible;
    Point location_;
};

}  // namespace ui
