#pragma once

#include <cstdint>
#include <optional>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"

namespace quelvo {

// The dates of a search: check-in, check-out and the nights between them, only ever made and
// replaced together, so the booking home shows and sends one consistent stay. A check-in day
// picked in the calendar waits beside it until the stay-length picker's Done makes the new stay.
struct Stay {
    foundation::Date checkInDate;
    foundation::Date checkOutDate;
    int64_t numberOfNight = 1;

    // `nights` calendar days after the check-in, the time of day kept (the stay-length list's rows
    // and its Done use this one computation). Nothing for fewer than one night or a date the
    // calendar cannot form.
    static std::optional<foundation::Date> checkOut(const foundation::Date& checkIn, int64_t nights,
                                                    const foundation::Calendar& calendar = foundation::Calendar::current());
    static std::optional<Stay> make(const foundation::Date& checkIn, int64_t nights,
                                    const foundation::Calendar& calendar = foundation::Calendar::current());
    // The stay a new booking home starts with: one night from the given moment (a day of seconds
    // later should the calendar fail, so check-out still follows check-in).
    static Stay starting(const foundation::Date& now = foundation::Date::now());

    bool operator==(const Stay&) const = default;
};

}  // namespace quelvo
