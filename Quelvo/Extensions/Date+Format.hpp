#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace quelvo {

// The date in the pattern, in Vietnamese ("vi") and the device's time zone, through the one
// formatter the process shares for this.
std::string toString(const foundation::Date& date, const std::string& dateFormat);
// The same, and the empty text when there is no date.
std::string toString(const std::optional<foundation::Date>& date, const std::string& dateFormat);

// The time ("hh:mma") for a moment of today, else the date in `dateFormat`.
std::string parseToDateTime(const foundation::Date& date, const std::string& dateFormat = "dd MMM");

// Midnight UTC at the start of the present UTC day.
foundation::Date currentDate();

// The first moment of the date's day in the device's calendar and time zone.
foundation::Date removeTime(const foundation::Date& date);

// A new formatter for the pattern, in "vi_VN"; the caller keeps it.
std::shared_ptr<foundation::DateFormatter> dateformatter(const std::string& pattern = "dd/MM/yyyy | HH:mm");

}  // namespace quelvo
