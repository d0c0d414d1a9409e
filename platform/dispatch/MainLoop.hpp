#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace dispatch {

using Duration = std::chrono::nanoseconds;
// A point on the main loop's clock, measured from the loop's own epoch.
using TimePoint = std::chrono::nanoseconds;

using Task = std::function<void()>;

// A block of work that can be cancelled before it runs (the debounce of search typing).
class WorkItem {
public:
    explicit WorkItem(Task task) : task_(std::move(task)) {}
    static std::shared_ptr<WorkItem> make(Task task) { return std::make_shared<WorkItem>(std::move(task)); }

    void cancel();
    bool isCancelled() const;
    // Runs the block unless cancelled.
    void perform();

private:
    mutable std::mutex mutex_;
    Task task_;
    bool cancelled_ = false;
};

// The one main queue with its clock. All module and UI logic runs on the thread that drives it;
// other threads only post to it.
//
// A "turn" runs the tasks that were queued when it began, so `async` from inside a task always
// runs on a later turn. Timers fire when the clock reaches their deadline.
class MainLoop {
public:
    static MainLoop& shared();

    // Thread-safe: queue a task for a later turn.
    void async(Task task);
    // Thread-safe: run the task once `delay` has passed on the loop's clock.
    void asyncAfter(Duration delay, Task task);
    void asyncAfter(Duration delay, const std::shared_ptr<WorkItem>& item);

    // Virtual time (tests, scripted demos) stands still until advanced; real time follows the steady clock.
    void useVirtualClock(bool virtualClock);
    bool isVirtualClock() const;
    TimePoint now() const;

    // Work outside the loop (a network transfer) that will post back: while any is in flight,
    // runUntilIdle waits for it in real time.
    void beginExternalWork();
    // Posts the result of external work and ends it in one step, so the loop never sees
    // "nothing in flight" before the result is queued.
    void finishExternalWork(Task task);
    int externalWorkInFlight() const;

    // Runs one turn: the tasks queued before it began, then the timers already due. Returns true
    // when anything ran.
    bool runOneTurn();
    // Runs until nothing is queued and no external work is in flight. With the virtual clock,
    // pending timers are fired by moving the clock to each deadline in turn; with the real clock
    // the loop sleeps until them. `maxRealWait` bounds the real time spent waiting for external work.
    // Returns false when it gave up waiting.
    bool runUntilIdle(Duration maxRealWait = std::chrono::seconds(30));
    // Runs what is ready now, then moves the clock forward by `duration`, firing the timers due on
    // the way (each with the clock set to its deadline) and everything they queue.
    void advance(Duration duration);
    // Runs turns until `condition` holds or `maxRealWait` passes; for waiting on network replies.
    bool runUntil(const std::function<bool()>& condition, Duration maxRealWait = std::chrono::seconds(30));

    // Drops every queued task and timer and resets the clock (between tests).
    void reset();

    bool hasPendingWork() const;
    bool isMainThread() const;

private:
    MainLoop();
    bool runReadyTasks();
    bool fireDueTimers(TimePoint upTo);
    bool nextTimerDeadline(TimePoint& deadline) const;
    TimePoint realNow() const;

    struct Timer {
        uint64_t sequence;
        Task task;
    };

    mutable std::mutex mutex_;
    std::condition_variable wakeup_;
    std::deque<Task> queue_;
    std::multimap<TimePoint, Timer> timers_;
    uint64_t timerSequence_ = 0;
    int externalInFlight_ = 0;
    bool virtualClock_ = false;
    TimePoint virtualNow_{0};
    std::chrono::steady_clock::time_point epoch_;
    std::thread::id mainThread_;
};

// The main queue, named as the platform names it: `dispatch::main().async(...)`.
inline MainLoop& main() { return MainLoop::shared(); }

// Tracks a set of tasks and runs a block on the main queue once all have left.
class Group {
public:
    static std::shared_ptr<Group> make() { return std::make_shared<Group>(); }

    void enter();
    void leave();
    // The block runs on a later main-loop turn once the count is back to zero
    // (at once-queued when it already is).
    void notify(Task task);
    int count() const;

private:
    mutable std::mutex mutex_;
    int count_ = 0;
    std::vector<Task> waiting_;
};

}  // namespace dispatch
