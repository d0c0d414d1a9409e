#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

namespace foundation {

// Writes dates as text and reads them back, by a pattern of date-field symbols ("dd/MM/yyyy",
// "EEEE", "hh:mma") or by a date style, in a locale and a time zone.
//
// Unset, the locale and zone are the device's at the moment of each use. Parsing is strict:
// an impossible date (31/02) or text left over after the pattern gives nothing.
// Not thread-safe: a formatter is reconfigured and used by one thread at a time.
class DateFormatter {
public:
    enum class Style { none, shortStyle, mediumStyle, longStyle, fullStyle };

    DateFormatter();
    ~DateFormatter();
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;

    // The pattern in force: the one set, else the one the styles give in the current locale.
    std::string dateFormat();
    void setDateFormat(std::string pattern);

    // Setting a style replaces any pattern set before, as the pattern then comes from the styles.
    Style dateStyle() const { return dateStyle_; }
    void setDateStyle(Style style);
    Style timeStyle() const { return timeStyle_; }
    void setTimeStyle(Style style);

    Locale locale() const;
    void setLocale(std::optional<Locale> locale);
    TimeZone timeZone() const;
    void setTimeZone(std::optional<TimeZone> zone);
    // Unset, the locale's own calendar is used; set, Gregorian whatever the locale.
    void setCalendar(std::optional<Calendar> calendar);

    bool isLenient() const { return lenient_; }
    void setLenient(bool lenient);

    std::string string(const Date& from);
    std::optional<Date> date(std::string_view from);

private:
    icu::SimpleDateFormat& format();

    std::string pattern_;
    bool hasPattern_ = false;
    Style dateStyle_ = Style::none;
    Style timeStyle_ = Style::none;
    std::optional<Locale> locale_;
    std::optional<TimeZone> timeZone_;
    std::optional<Calendar> calendar_;
    bool lenient_ = false;

    // The ICU formatter built for the settings above; rebuilt or adjusted when they change.
    std::unique_ptr<icu::SimpleDateFormat> format_;
    std::string builtLocale_;
    std::string builtZone_;
    bool rebuild_ = true;
    bool patternChanged_ = false;
};

}  // namespace foundation
