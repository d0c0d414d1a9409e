/*
 * Runs a single-threaded task loop that any thread can feed. async appends to a mutex-guarded
 * deque, and asyncAfter files a task in a multimap keyed by deadline on either a virtual or a
 * steady clock. The driving thread drains both through runOneTurn, runUntilIdle, advance or
 * runUntil. Every entry point releases mutex_ before running a task, so tasks may post back, and
 * wakeup_ is notified after each post so blocked waiters re-check. Group holds blocks until its
 * counter returns to zero, then posts them to the shared loop.
 */
#include "platform/dispatch/MainLoop.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dispatch {

void WorkItem::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
}

bool WorkItem::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

// Copies the task under the lock and runs it after releasing it, so the task may call cancel() on
// its own item without deadlock. A cancel that lands after the copy does not stop this run.
void WorkItem::perform() {
    Task task;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_) return;
        task = task_;
    }
    if (task) task();
}

MainLoop& MainLoop::shared() {
    static MainLoop* loop = new MainLoop();  // never destroyed: threads may still post at exit
    return *loop;
}

MainLoop::MainLoop() : epoch_(std::chrono::steady_clock::now()), mainThread_(std::this_thread::get_id()) {}

void MainLoop::async(Task task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wakeup_.notify_all();
}

void MainLoop::asyncAfter(Duration delay, Task task) {
    {
        std::lock_guard lock(mutex_);
        TimePoint base = virtualClock_ ? virtualNow_ : realNow();
        if (delay < Duration::zero()) delay = Duration::zero();
        timers_.emplace(base + delay, Timer{timerSequence_++, std::move(task)});
    }
    wakeup_.notify_all();
}

void MainLoop::asyncAfter(Duration delay, const std::shared_ptr<WorkItem>& item) {
    asyncAfter(delay, [item] { item->perform(); });
}

void MainLoop::useVirtualClock(bool virtualClock) {
    std::lock_guard lock(mutex_);
    virtualClock_ = virtualClock;
}

bool MainLoop::isVirtualClock() const {
    std::lock_guard lock(mutex_);
    return virtualClock_;
}

TimePoint MainLoop::realNow() const {
    return std::chrono::duration_cast<TimePoint>(std::chrono::steady_clock::now() - epoch_);
}

TimePoint MainLoop::now() const {
    std::lock_guard lock(mutex_);
    return virtualClock_ ? virtualNow_ : realNow();
}

void MainLoop::beginExternalWork() {
    std::lock_guard lock(mutex_);
    ++externalInFlight_;
}

void MainLoop::finishExternalWork(Task task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
        // Queuing the result and decrementing in one critical section means no waiter sees zero in
        // flight while the result is still missing. The count stops at zero rather than going
        // negative.
        if (externalInFlight_ > 0) --externalInFlight_;
    }
    wakeup_.notify_all();
}

int MainLoop::externalWorkInFlight() const {
    std::lock_guard lock(mutex_);
    return externalInFlight_;
}

bool MainLoop::hasPendingWork() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() || !timers_.empty() || externalInFlight_ > 0;
}

bool MainLoop::isMainThread() const { return std::this_thread::get_id() == mainThread_; }

bool MainLoop::runReadyTasks() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping out the whole deque runs only what was queued at this moment. Tasks posted by
        // the batch land in the fresh queue_ for a later turn, and none run under the lock.
        batch.swap(queue_);
    }
    for (auto& task : batch) {
        if (task) task();
    }
    return !batch.empty();
}

bool MainLoop::fireDueTimers(TimePoint upTo) {
    bool ran = false;
    for (;;) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            auto it = timers_.begin();
            if (it == timers_.end() || it->first > upTo) break;
            // With the virtual clock, time jumps to each timer's own deadline before it runs, so
            // now() inside the task reads that deadline. For example, timers at 30 ms and 60 ms
            // fired up to 100 ms see 30, then 60.
            if (virtualClock_ && it->first > virtualNow_) virtualNow_ = it->first;
            task = std::move(it->second.task);
            timers_.erase(it);
        }
        ran = true;
        if (task) task();
    }
    return ran;
}

bool MainLoop::nextTimerDeadline(TimePoint& deadline) const {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) return false;
    deadline = timers_.begin()->first;
    return true;
}

bool MainLoop::runOneTurn() {
    bool ran = runReadyTasks();
    ran = fireDueTimers(now()) || ran;
    return ran;
}

bool MainLoop::runUntilIdle(Duration maxRealWait) {
    auto giveUp = std::chrono::steady_clock::now() + maxRealWait;
    for (;;) {
        if (runOneTurn()) continue;
        std::unique_lock lock(mutex_);
        if (!queue_.empty()) continue;
        if (externalInFlight_ > 0) {
            if (std::chrono::steady_clock::now() >= giveUp) return false;
            // Sleeps until a task is posted, the in-flight count reaches zero or the give-up time
            // passes. The loop then re-checks and returns false on the next pass if time ran out.
            wakeup_.wait_until(lock, giveUp, [&] { return !queue_.empty() || externalInFlight_ == 0; });
            continue;
        }
        if (timers_.empty()) return true;
        TimePoint deadline = timers_.begin()->first;
        if (virtualClock_) {
            if (deadline > virtualNow_) virtualNow_ = deadline;
            continue;
        }
        TimePoint current = realNow();
        if (deadline > current) {
            if (std::chrono::steady_clock::now() >= giveUp) return false;
            wakeup_.wait_for(lock, deadline - current, [&] { return !queue_.empty(); });
        }
    }
}

void MainLoop::advance(Duration duration) {
    // Example with virtual time at 0: advance(100 ms) with timers at 30 ms and 150 ms fires the
    // first with the clock at 30. The 150 ms timer stays queued, and the clock ends at 100.
    TimePoint target = now() + duration;
    for (;;) {
        runReadyTasks();
        TimePoint deadline;
        bool hasTimer = nextTimerDeadline(deadline);
        if (hasTimer && deadline <= target) {
            if (!isVirtualClock()) {
                auto wait = deadline - now();
                if (wait > Duration::zero()) std::this_thread::sleep_for(wait);
            }
            fireDueTimers(deadline);
            continue;
        }
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) continue;
        if (virtualClock_) virtualNow_ = target;
        break;
    }
    if (!isVirtualClock()) {
        auto wait = target - now();
        if (wait > Duration::zero()) std::this_thread::sleep_for(wait);
        runOneTurn();
    }
}

bool MainLoop::runUntil(const std::function<bool()>& condition, Duration maxRealWait) {
    auto giveUp = std::chrono::steady_clock::now() + maxRealWait;
    while (!condition()) {
        if (runOneTurn()) continue;
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::unique_lock lock(mutex_);
        if (!queue_.empty()) continue;
        TimePoint deadline;
        bool hasTimer = !timers_.empty();
        if (hasTimer) deadline = timers_.begin()->first;
        if (virtualClock_ && hasTimer && externalInFlight_ == 0) {
            // Nothing else can happen: move time on to the next timer.
            if (deadline > virtualNow_) virtualNow_ = deadline;
            continue;
        }
        // Otherwise it polls, waiting at most 50 ms or until a real-clock timer is due. Less than
        // 1 ms left truncates to zero, e.g. 0.7 ms, so the wait is skipped and a new turn starts
        // at once.
        auto wait = std::chrono::milliseconds(50);
        if (hasTimer && !virtualClock_) {
            auto untilTimer = deadline - realNow();
            if (untilTimer < wait) wait = std::chrono::duration_cast<std::chrono::milliseconds>(untilTimer);
        }
        if (wait > Duration::zero()) wakeup_.wait_for(lock, wait, [&] { return !queue_.empty(); });
    }
    return true;
}

void MainLoop::reset() {
    std::deque<Task> dropQueue;
    std::multimap<TimePoint, Timer> dropTimers;
    {
        std::lock_guard lock(mutex_);
        dropQueue.swap(queue_);
        dropTimers.swap(timers_);
        // Only the virtual time is rewound; the clock mode, in-flight count and timer sequence
        // keep their values.
        virtualNow_ = TimePoint{0};
    }
    // Destroyed outside the lock: captured objects may post while they go.
}

void Group::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void Group::leave() {
    std::vector<Task> ready;
    {
        std::lock_guard lock(mutex_);
        if (count_ <= 0) {
            std::fputs("dispatch::Group: leave() without a matching enter()\n", stderr);
            std::abort();
        }
        // Reaching zero hands every waiting block to the loop, posted after the lock is released.
        // For example, enter, enter, notify(A), leave leaves A waiting, and a second leave posts
        // it.
        if (--count_ == 0) ready.swap(waiting_);
    }
    for (auto& task : ready) MainLoop::shared().async(std::move(task));
}

void Group::notify(Task task) {
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            waiting_.push_back(std::move(task));
            return;
        }
    }
    MainLoop::shared().async(std::move(task));
}

int Group::count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

}  // namespace dispatch
