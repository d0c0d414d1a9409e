/*
 * Answers calendar questions by building a fresh ICU Gregorian calendar per call from the stored
 * zone and locale. Each call sets that calendar to the date converted to ICU milliseconds, then
 * reads or adjusts its fields. Month numbers are shifted between ICU's 0-based months and the 1…12
 * used here. An ICU failure returns the original date, an empty optional or an empty list.
 */
#include "platform/foundation/Calendar.hpp"

#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>

namespace foundation {

namespace {

UCalendarDateFields field(Calendar::Component component) {
    switch (component) {
    case Calendar::Component::year: return UCAL_YEAR;
    case Calendar::Component::month: return UCAL_MONTH;
    case Calendar::Component::day: return UCAL_DATE;
    case Calendar::Component::hour: return UCAL_HOUR_OF_DAY;
    case Calendar::Component::minute: return UCAL_MINUTE;
    case Calendar::Component::second: return UCAL_SECOND;
    case Calendar::Component::weekday: return UCAL_DAY_OF_WEEK;
    }
    return UCAL_DATE;
}

// Date counts seconds since 1970 and ICU's UDate counts milliseconds, so 1.5 s becomes 1500.0.
UDate toUDate(const Date& date) { return date.timeIntervalSince1970() * 1000.0; }
Date fromUDate(UDate millis) { return Date(millis / 1000.0); }

}  // namespace

Calendar::Calendar(Identifier identifier)
    : identifier_(identifier), timeZone_(TimeZone::current()), locale_(Locale::current()) {}

Calendar Calendar::current() { return Calendar(Identifier::gregorian); }

std::unique_ptr<icu::Calendar> Calendar::makeIcuCalendar() const {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar built here is Gregorian whatever identifier_ holds.
    auto calendar = std::make_unique<icu::GregorianCalendar>(timeZone_.icuZone(), locale_.icuLocale(), status);
    if (U_FAILURE(status)) {
        // An unusable locale must not cost the calendar: fall back to the root locale's rules.
        status = U_ZERO_ERROR;
        calendar = std::make_unique<icu::GregorianCalendar>(timeZone_.icuZone(), icu::Locale::getRoot(), status);
    }
    return calendar;
}

Date Calendar::startOfDay(const Date& date) const {
    auto calendar = makeIcuCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(date), status);
    // Zeroing hour, minute, second and millisecond keeps the date fields, so getTime() recomputes
    // the day's first moment in the stored zone.
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    // Where midnight is skipped by a clock change, the day starts at the first moment after it.
    UDate start = calendar->getTime(status);
    return U_SUCCESS(status) ? fromUDate(start) : date;
}

bool Calendar::isDate(const Date& date, const Date& inSameDayAs) const {
    return startOfDay(date) == startOfDay(inSameDayAs);
}

bool Calendar::isDateInToday(const Date& date) const { return isDate(date, Date::now()); }

int Calendar::component(Component component, const Date& date) const {
    auto calendar = makeIcuCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(date), status);
    int value = calendar->get(field(component), status);
    // ICU numbers months from 0, so January reads 0 and is returned as 1; other components pass
    // through unchanged.
    return component == Component::month ? value + 1 : value;
}

std::optional<Date> Calendar::date(Component byAdding, int value, const Date& to) const {
    auto calendar = makeIcuCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(to), status);
    calendar->add(field(byAdding), value, status);
    UDate result = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return fromUDate(result);
}

std::optional<Date> Calendar::date(int year, int month, int day) const {
    auto calendar = makeIcuCalendar();
    // Non-lenient mode makes getTime() fail for a day that does not exist, such as month 2 day 30,
    // instead of rolling it into March.
    calendar->setLenient(false);
    calendar->clear();
    // clear() removes the calendar's current time so no leftover field leaks in. Month 3 goes in
    // as ICU month 2, with the time at 12:00:00.
    calendar->set(year, month - 1, day, 12, 0, 0);
    UErrorCode status = U_ZERO_ERROR;
    UDate noon = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    // Midnight may be skipped by a clock change; the day starts at its first moment.
    return startOfDay(fromUDate(noon));
}

std::vector<std::string> Calendar::shortStandaloneWeekdaySymbols() const {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale_.icuLocale(), status);
    std::vector<std::string> names;
    // A locale ICU cannot load yields an empty list.
    if (U_FAILURE(status)) return names;
    int32_t count = 0;
    const icu::UnicodeString* weekdays =
        symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::ABBREVIATED);
    // ICU's list starts with an empty entry so that index 1 is Sunday.
    for (int32_t index = UCAL_SUNDAY; index < count && index <= UCAL_SATURDAY; ++index) {
        // Takes at most the seven entries Sunday through Saturday, fewer if ICU returns a shorter
        // list, each converted from UTF-16 to UTF-8.
        std::string name;
        weekdays[index].toUTF8String(name);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace foundation

