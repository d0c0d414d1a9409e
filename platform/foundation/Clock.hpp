#pragma once

#include <optional>

namespace foundation {

// Where the present moment comes from: the system clock, or a moment fixed by a test so that
// time stamps and "today" are reproducible.
class Clock {
public:
    Clock() = delete;

    // Seconds since 1970-01-01 00:00:00 UTC.
    static double now();

    // From now on `now()` answers this moment until unfrozen.
    static void freeze(double secondsSince1970);
    // Back to the system clock.
    static void unfreeze();

    // Fixes the clock for the life of the scope, then restores whatever was in force before.
    class Frozen {
    public:
        explicit Frozen(double secondsSince1970);
        ~Frozen();
        Frozen(const Frozen&) = delete;
        Frozen& operator=(const Frozen&) = delete;

    private:
        std::optional<double> previous_;
    };

private:
    static std::optional<double> frozen();
    static void setFrozen(std::optional<double> value);
};

}  // namespace foundation
