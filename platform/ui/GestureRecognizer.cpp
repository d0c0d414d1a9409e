/*
 * Runs the lifecycle that all recognisers share. shouldBegin checks a touch against the view chain
 * and the delegate. Subclasses report progress through transition, which stores the window point
 * and runs the actions. View's add and remove keep the view's strong list and the recogniser's
 * weak link to its view in step.
 */
#include "platform/ui/GestureRecognizer.hpp"

#include "platform/ui/View.hpp"

#include <algorithm>

namespace ui {

GestureRecognizer::GestureRecognizer(Action action) { addTarget(std::move(action)); }

void GestureRecognizer::addTarget(Action action) {
    if (action) actions_.push_back(std::move(action));
}

Point GestureRecognizer::location(const View* view) const {
    if (!view) return location_;
    return view->convertFrom(location_, nullptr);
}

bool GestureRecognizer::shouldBegin() {
    auto view = this->view();
    if (!enabled_ || !view) return false;
    // Walks up to the root: a hidden or non-interactive ancestor anywhere blocks the recogniser.
    for (const View* v = view.get(); v;) {
        if (!v->isUserInteractionEnabled() || v->isHidden()) return false;
        auto parent = v->superview();
        v = parent.get();
    }
    // The delegate is held weakly; once it is gone, the recogniser's own rule applies.
    if (auto delegate = this->delegate()) return delegate->gestureRecognizerShouldBegin(*this);
    return shouldBeginWithoutDelegate();
}

void GestureRecognizer::transition(GestureRecognizerState state, Point point) {
    // Keeps the recogniser alive while actions run, since an action may remove it from the view
    // that holds it.
    auto self = shared_from_this();
    state_ = state;
    location_ = point;
    if (state == GestureRecognizerState::began || state == GestureRecognizerState::changed ||
        state == GestureRecognizerState::ended) {
        auto actions = actions_;
        for (auto& action : actions) action(*this);
    }
    if (state == GestureRecognizerState::ended || state == GestureRecognizerState::cancelled ||
        state == GestureRecognizerState::failed)
        state_ = GestureRecognizerState::possible;
}

// The view's side of recognisers lives here, beside the recogniser it serves.
void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // Detaching from the previous view first keeps a recogniser on one view only; re-adding it to
    // the same view moves it to the end of the list.
    if (auto previous = recognizer->view()) previous->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->setView(shared_from_this());
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) return;
    gestureRecognizers_.erase(it);
    recognizer->setView(nullptr);
}

}  // namespace ui
