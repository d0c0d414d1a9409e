#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// A change of screens in progress (push, pop, present, dismiss). An animated one ends after its
// duration on the main loop's clock; one without duration ends at once, inside start(). While
// any is running, touches are ignored. Only the main loop's timer holds a running transition, so
// a reset of the loop drops it and touches flow again.
class Transition {
public:
    static constexpr double pushDuration = 0.35;
    static constexpr double presentationDuration = 0.3;

    // Starts a transition whose end runs `end`; duration 0 ends it before returning.
    static std::shared_ptr<Transition> start(double duration, std::function<void()> end);

    // Ends it now when it has not ended yet (a new transition of the same screens begins).
    void finish();
    bool isFinished() const { return finished_; }
    // Runs after the end (at once when it has already ended).
    void then(std::function<void()> task);

    static bool isAnyRunning();

    explicit Transition(std::function<void()> end) : end_(std::move(end)) {}

private:
    std::function<void()> end_;
    std::vector<std::function<void()>> then_;
    bool finished_ = false;
};

}  // namespace ui
