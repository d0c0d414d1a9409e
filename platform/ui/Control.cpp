/*
 * Keeps a control's enabled, selected and highlighted flags and packs them into a ControlState. It
 * sends actions to targets by event mask. The tracking calls turn a touch's start, move and end
 * into highlight changes and touch events. Each flag setter returns early when nothing changes, so
 * stateDidChange runs only on a real change.
 */
#include "platform/ui/Control.hpp"

#include <algorithm>

namespace ui {

Control::Control(const Rect& frame) : View(frame) {}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Disabling during a touch clears tracking and highlight directly, so stateDidChange runs once
    // for the whole change and no touchCancel is sent.
    if (!enabled) {
        tracking_ = false;
        highlighted_ = false;
    }
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    stateDidChange();
}

ControlState Control::state() const {
    unsigned bits = 0;
    // Example: highlighted and selected gives 1 | 4 = 5; an idle disabled control gives 2.
    if (highlighted_) bits |= unsigned(ControlState::highlighted);
    if (!enabled_) bits |= unsigned(ControlState::disabled);
    if (selected_) bits |= unsigned(ControlState::selected);
    return ControlState(bits);
}

void Control::addTarget(ControlEvent events, Action action) {
    if (!action || unsigned(events) == 0) return;
    targets_.push_back({events, std::move(action)});
}

void Control::removeTargets(ControlEvent events) {
    // Any overlap counts, so a target added for touchDown | touchUpInside is removed entirely by
    // removeTargets(touchDown).
    std::erase_if(targets_, [&](const Target& target) { return unsigned(target.events & events) != 0; });
}

ControlEvent Control::allControlEvents() const {
    unsigned bits = 0;
    for (auto& target : targets_) bits |= unsigned(target.events);
    return ControlEvent(bits);
}

void Control::sendActions(ControlEvent events) {
    // A copy: an action may add or remove targets, or release the control.
    auto self = shared_from_this();
    std::vector<Action> actions;
    for (auto& target : targets_)
        if (unsigned(target.events & events) != 0) actions.push_back(target.action);
    for (auto& action : actions) action();
}

void Control::beginTracking(Point point) {
    if (!enabled_) return;
    tracking_ = true;
    // The control is highlighted before touchDown goes out, so touchDown's actions see the
    // highlighted state.
    setHighlighted(true);
    sendActions(ControlEvent::touchDown);
}

void Control::continueTracking(Point point) {
    if (!tracking_) return;
    setHighlighted(pointInside(point));
}

void Control::endTracking(Point point) {
    if (!tracking_) return;
    // Tracking ends before the event is sent, so an action that calls back in finds nothing to
    // end.
    tracking_ = false;
    setHighlighted(false);
    sendActions(pointInside(point) ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

bool Control::handleTap(Point point) {
    if (!enabled_) return false;
    auto self = shared_from_this();
    beginTracking(point);
    endTracking(point);
    return true;
}

void Control::cancelTracking() {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    sendActions(ControlEvent::touchCancel);
}

}  // namespace ui
