#pragma once

#include <compare>

namespace foundation {

// A point in time, independent of any calendar or zone: seconds since 1970-01-01 00:00:00 UTC.
class Date {
public:
    // The present moment (see Clock).
    Date();
    explicit Date(double timeIntervalSince1970) : seconds_(timeIntervalSince1970) {}

    static Date now();

    double timeIntervalSince1970() const { return seconds_; }
    double timeIntervalSince(const Date& other) const { return seconds_ - other.seconds_; }
    Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    friend auto operator<=>(const Date&, const Date&) = default;
    friend bool operator==(const Date&, const Date&) = default;

private:
    double seconds_;
};

}  // namespace foundation
