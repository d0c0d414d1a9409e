#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unicode/uversion.h>

#include "platform/foundation/Date.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace foundation {

// Turns points in time into days, months and years of a zone, and back.
class Calendar {
public:
    enum class Identifier { gregorian };
    enum class Component { year, month, day, hour, minute, second, weekday };

    // A calendar in the device's current zone and locale.
    explicit Calendar(Identifier identifier = Identifier::gregorian);
    // The device's calendar (Gregorian), as it is at the time of the call.
    static Calendar current();

    Identifier identifier() const { return identifier_; }
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone zone) { timeZone_ = std::move(zone); }
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale) { locale_ = std::move(locale); }

    // The first moment of the day that holds the date.
    Date startOfDay(const Date& date) const;
    bool isDate(const Date& date, const Date& inSameDayAs) const;
    bool isDateInToday(const Date& date) const;

    // Month is 1…12, weekday 1 (Sunday) … 7 (Saturday).
    int component(Component component, const Date& date) const;
    // Calendar arithmetic that keeps the time of day (days carry into months and years); nothing
    // when the result cannot be represented.
    std::optional<Date> date(Component byAdding, int value, const Date& to) const;
    // The first moment of that day (month 1…12); nothing for a day the calendar does not have.
    std::optional<Date> date(int year, int month, int day) const;

    // Short stand-alone weekday names in the calendar's locale, Sunday first ("CN", "Th 2", … in "vi").
    std::vector<std::string> shortStandaloneWeekdaySymbols() const;

    // A fresh ICU calendar with this one's identifier, zone and locale.
    std::unique_ptr<icu::Calendar> makeIcuCalendar() const;

private:
    Identifier identifier_;
    TimeZone timeZone_;
    Locale locale_;
};

}  // namespace foundation
