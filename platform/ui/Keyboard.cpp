/*
 * Tracks the first responder weakly and the keyboard's shown height, and posts show and hide
 * notifications carrying the frame the keyboard ends at. handOver runs before show, and hide runs
 * after a resign. A will-notification goes out at once and its did-notification after the
 * animation's duration; a newer one cancels a did-notification still pending.
 */
#include "platform/ui/Keyboard.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"

#include <chrono>

namespace ui {

Keyboard& Keyboard::shared() {
    static Keyboard keyboard;
    return keyboard;
}

Rect Keyboard::frame() const {
    Rect screen = Screen::main().bounds();
    return {screen.minX(), screen.maxY() - shownHeight_, screen.width(), shownHeight_};
}

std::shared_ptr<View> Keyboard::firstResponder() const { return firstResponder_.lock(); }

bool Keyboard::handOver(View& input) {
    auto current = firstResponder_.lock();
    if (!current || current.get() == &input) return true;
    // While this is set, a hide reached from the resign below clears the first responder but
    // leaves the keyboard up and posts nothing.
    handingOver_ = true;
    bool resigned = current->resignFirstResponder();
    handingOver_ = false;
    return resigned;
}

void Keyboard::show(View& input, const View* inputView) {
    firstResponder_ = input.weak_from_this();
    // An input view of positive height replaces the keyboard's own height for this showing.
    shownHeight_ = inputView && inputView->frame().height() > 0 ? inputView->frame().height() : height_;
    visible_ = true;
    post(keyboardWillShowNotification, frame());
    postLater(keyboardDidShowNotification, frame());
}

void Keyboard::hide(View& input) {
    if (firstResponder_.lock().get() != &input) return;
    firstResponder_.reset();
    // Handed over to another input: the keyboard stays up.
    if (handingOver_ || !visible_) return;
    visible_ = false;
    // The end frame sits just below the screen: on an 800-point-high screen with 336 shown, its
    // top moves from 464 to 800.
    Rect below = frame().offsetBy(0, shownHeight_);
    post(keyboardWillHideNotification, below);
    postLater(keyboardDidHideNotification, below);
}

void Keyboard::post(const std::string& name, Rect endFrame) {
    foundation::NotificationCenter::shared().post(
        name, nullptr,
        foundation::Notification::UserInfo{{keyboardFrameEndUserInfoKey, endFrame},
                                           {keyboardAnimationDurationUserInfoKey, animationDuration}});
}

void Keyboard::postLater(const std::string& name, Rect endFrame) {
    // Only the latest did-notification stays pending, so a hide within 0.25 s of a show drops the
    // did-show.
    if (pendingDid_) pendingDid_->cancel();
    pendingDid_ = dispatch::WorkItem::make([this, name, endFrame] { post(name, endFrame); });
    auto wait = std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(animationDuration));
    dispatch::main().asyncAfter(wait, pendingDid_);
}

void Keyboard::reset() {
    if (pendingDid_) pendingDid_->cancel();
    pendingDid_.reset();
    firstResponder_.reset();
    visible_ = false;
    handingOver_ = false;
    height_ = defaultHeight;
    shownHeight_ = defaultHeight;
}

}  // namespace ui
