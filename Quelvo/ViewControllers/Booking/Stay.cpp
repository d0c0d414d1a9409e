/*
 * Builds stays from a check-in and a night count through a single calendar computation, with a
 * fixed fallback for the starting stay.
 */
#include "Quelvo/ViewControllers/Booking/Stay.hpp"

#include <limits>

namespace quelvo {

std::optional<foundation::Date> Stay::checkOut(const foundation::Date& checkIn, int64_t nights,
                                               const foundation::Calendar& calendar) {
    // The count is bounded to what the calendar's int argument can hold, so zero or three billion
    // nights give nothing.
    if (nights < 1 || nights > std::numeric_limits<int>::max()) return std::nullopt;
    return calendar.date(foundation::Calendar::Component::day, static_cast<int>(nights), checkIn);
}

std::optional<Stay> Stay::make(const foundation::Date& checkIn, int64_t nights, const foundation::Calendar& calendar) {
    auto checkOutDate = checkOut(checkIn, nights, calendar);
    // A check-out that does not fall after check-in is rejected, so a Stay always spans forward.
    if (!checkOutDate || *checkOutDate <= checkIn) return std::nullopt;
    return Stay{checkIn, *checkOutDate, nights};
}

Stay Stay::starting(const foundation::Date& now) {
    if (auto stay = make(now, 1)) return *stay;
    return Stay{now, now.addingTimeInterval(24 * 60 * 60), 1};
}

}  // namespace quelvo
