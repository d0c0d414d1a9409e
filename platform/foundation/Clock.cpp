/*
 * Keeps one process-wide optional moment behind a mutex; while it is set, now() returns it instead
 * of the system clock's seconds since the epoch. Frozen saves the previous setting when
 * constructed and restores it when destroyed, so nested scopes unwind in reverse order.
 */
#include "platform/foundation/Clock.hpp"

#include <chrono>
#include <mutex>

namespace foundation {

namespace {
std::mutex clockMutex;
std::optional<double> frozenNow;
}  // namespace

double Clock::now() {
    if (auto fixed = frozen()) return *fixed;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void Clock::freeze(double secondsSince1970) { setFrozen(secondsSince1970); }

void Clock::unfreeze() { setFrozen(std::nullopt); }

std::optional<double> Clock::frozen() {
    std::lock_guard lock(clockMutex);
    return frozenNow;
}

void Clock::setFrozen(std::optional<double> value) {
    std::lock_guard lock(clockMutex);
    frozenNow = value;
}

Clock::Frozen::Frozen(double secondsSince1970) : previous_(Clock::frozen()) {
    Clock::freeze(secondsSince1970);
}

Clock::Frozen::~Frozen() { Clock::setFrozen(previous_); }

}  // namespace foundation
