#pragma once

#include "platform/ui/Geometry.hpp"

#include <memory>
#include <string>

namespace dispatch {
class WorkItem;
}

namespace ui {

class View;

// Notifications about the on-screen keyboard, posted on foundation::NotificationCenter::shared().
// Their user info holds the keyboard's end frame (a ui::Rect in screen coordinates) under
// keyboardFrameEndUserInfoKey and the animation's duration (a double, seconds) under
// keyboardAnimationDurationUserInfoKey.
inline const std::string keyboardWillShowNotification = "KeyboardWillShowNotification";
inline const std::string keyboardDidShowNotification = "KeyboardDidShowNotification";
inline const std::string keyboardWillHideNotification = "KeyboardWillHideNotification";
inline const std::string keyboardDidHideNotification = "KeyboardDidHideNotification";
inline const std::string keyboardFrameEndUserInfoKey = "KeyboardFrameEndUserInfoKey";
inline const std::string keyboardAnimationDurationUserInfoKey = "KeyboardAnimationDurationUserInfoKey";

// The on-screen keyboard: shown while a text input is first responder. The will-notifications
// are posted at once, the did-notifications once the animation's duration has passed on the main
// loop's clock.
class Keyboard {
public:
    static Keyboard& shared();

    // The keyboard's own height (an input view replaces it with its own).
    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    bool isVisible() const { return visible_; }
    // Where the keyboard is when shown: along the bottom of the main screen.
    Rect frame() const;
    std::shared_ptr<View> firstResponder() const;

    // Before `input` becomes first responder: the current first responder is asked to resign.
    // Returns false when it refuses. The keyboard stays up across the hand-over.
    bool handOver(View& input);
    // `input` became first responder; `inputView` (none: the keyboard) is what shows.
    void show(View& input, const View* inputView);
    // `input` resigned; nothing when it is not the first responder.
    void hide(View& input);
    // Hidden, default height, no first responder, nothing pending (between tests).
    void reset();

private:
    static constexpr double animationDuration = 0.25;
    static constexpr double defaultHeight = 336;

    Keyboard() = default;
    void post(const std::string& name, Rect endFrame);
    void postLater(const std::string& name, Rect endFrame);

    double height_ = defaultHeight;
    double shownHeight_ = defaultHeight;
    bool visible_ = false;
    bool handingOver_ = false;
    std::weak_ptr<View> firstResponder_;
    std::shared_ptr<dispatch::WorkItem> pendingDid_;
};

}  // namespace ui
