#pragma once

#include "platform/ui/View.hpp"

#include <functional>
#include <vector>

namespace ui {

// What a control reports; raw values are the platform's, so sets combine with `|`.
enum class ControlEvent : unsigned {
    touchDown = 1u << 0,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x00000FFFu,
    allEditingEvents = 0x000F0000u,
    allEvents = 0xFFFFFFFFu,
};
template <>
struct IsOptionSet<ControlEvent> : std::true_type {};

// The look a control is in; `normal` is the empty set.
enum class ControlState : unsigned { normal = 0, highlighted = 1u << 0, disabled = 1u << 1, selected = 1u << 2 };
template <>
struct IsOptionSet<ControlState> : std::true_type {};

// A view that turns touches into events and sends them to the actions registered for them.
class Control : public View {
public:
    using Action = std::function<void()>;

    explicit Control(const Rect& frame = {});

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    ControlState state() const;

    // Runs `action` each time one of `events` is sent. Actions capture their target weakly.
    void addTarget(ControlEvent events, Action action);
    // Drops every action registered for any of `events`.
    void removeTargets(ControlEvent events);
    // The events that have at least one action.
    ControlEvent allControlEvents() const;
    // Runs the actions of any of `events`, in the order they were added.
    virtual void sendActions(ControlEvent events);

    // ---- Touch tracking: a touch that starts on the control and ends inside it is a
    // touch-up-inside. A disabled control tracks nothing.
    bool isTracking() const { return tracking_; }
    // Points are in the control's bounds coordinates.
    virtual void beginTracking(Point point);
    virtual void continueTracking(Point point);
    virtual void endTracking(Point point);
    virtual void cancelTracking();

    // A tap is a touch down and up at the point; an enabled control takes it, so a tap recogniser
    // on a view around it does not fire, while a disabled one lets it pass to the views behind.
    bool handleTap(Point point) override;

protected:
    // The look follows the state: subclasses restyle here.
    virtual void stateDidChange() {}

private:
    struct Target {
        ControlEvent events;
        Action action;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
};

}  // namespace ui
