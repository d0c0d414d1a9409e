/*
 * Keeps a formatter's settings and builds one ICU SimpleDateFormat lazily in format(), which
 * string and date call on every use. Setters only record values and set flags: rebuild_ asks for a
 * new ICU formatter, patternChanged_ asks for the pattern to be applied to the existing one, and
 * the zone is applied whenever its identifier differs from the one last set. The locale is
 * compared by identifier on each use, so an unset locale follows the device from one call to the
 * next.
 */
#include "platform/foundation/DateFormatter.hpp"

#include "platform/foundation/UTF8.hpp"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

namespace foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
    case DateFormatter::Style::none: return icu::DateFormat::kNone;
    case DateFormatter::Style::shortStyle: return icu::DateFormat::kShort;
    case DateFormatter::Style::mediumStyle: return icu::DateFormat::kMedium;
    case DateFormatter::Style::longStyle: return icu::DateFormat::kLong;
    case DateFormatter::Style::fullStyle: return icu::DateFormat::kFull;
    }
    // Reached only for a value outside the enumeration.
    return icu::DateFormat::kNone;
}

// The pattern ICU gives for a pair of styles in a locale; empty when both are none.
icu::UnicodeString stylePattern(DateFormatter::Style dateStyle, DateFormatter::Style timeStyle,
                                const icu::Locale& locale) {
    // With both styles none, the pattern is empty and ICU is not asked.
    if (dateStyle == DateFormatter::Style::none && timeStyle == DateFormatter::Style::none) return {};
    std::unique_ptr<icu::DateFormat> styled(
        icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), locale));
    icu::UnicodeString pattern;
    // The pattern is read only from a SimpleDateFormat. If ICU gives another kind of formatter or
    // none, the pattern stays empty.
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(styled.get())) simple->toPattern(pattern);
    return pattern;
}

}  // namespace

DateFormatter::DateFormatter() = default;
DateFormatter::~DateFormatter() = default;

std::string DateFormatter::dateFormat() {
    // A set pattern is returned as given. Otherwise the formatter is built for the current locale
    // and its style-derived pattern is read back.
    if (hasPattern_) return pattern_;
    icu::UnicodeString pattern;
    format().toPattern(pattern);
    return utf8(pattern);
}

void DateFormatter::setDateFormat(std::string pattern) {
    // Setting the same pattern again leaves patternChanged_ alone, so no reapply happens.
    if (hasPattern_ && pattern == pattern_) return;
    pattern_ = std::move(pattern);
    hasPattern_ = true;
    patternChanged_ = true;
}

void DateFormatter::setDateStyle(Style style) {
    dateStyle_ = style;
    hasPattern_ = false;
    rebuild_ = true;
}

void DateFormatter::setTimeStyle(Style style) {
    timeStyle_ = style;
    hasPattern_ = false;
    rebuild_ = true;
}

// An unset locale resolves to Locale::current() at each call, not when the formatter was built.
Locale DateFormatter::locale() const { return locale_ ? *locale_ : Locale::current(); }

void DateFormatter::setLocale(std::optional<Locale> locale) { locale_ = std::move(locale); }

TimeZone DateFormatter::timeZone() const { return timeZone_ ? *timeZone_ : TimeZone::current(); }

void DateFormatter::setTimeZone(std::optional<TimeZone> zone) { timeZone_ = std::move(zone); }

void DateFormatter::setCalendar(std::optional<Calendar> calendar) {
    calendar_ = std::move(calendar);
    // The calendar is adopted only while the formatter is built, so a change needs a rebuild.
    rebuild_ = true;
}

void DateFormatter::setLenient(bool lenient) {
    lenient_ = lenient;
    // This takes effect at once on a built formatter; a later build also reads lenient_.
    if (format_) format_->setLenient(lenient);
}

icu::SimpleDateFormat& DateFormatter::format() {
    // The shared formatters are reset to the same locale and pattern on every use, so only a real
    // change costs a rebuild.
    Locale wantedLocale = locale();
    TimeZone wantedZone = timeZone();
    // The formatter is built new when it does not exist yet, when a style or calendar changed, or
    // when the resolved locale differs from the one it was built with.
    if (!format_ || rebuild_ || wantedLocale.identifier() != builtLocale_) {
        auto icuLocale = wantedLocale.icuLocale();
        UErrorCode status = U_ZERO_ERROR;
        auto pattern = hasPattern_ ? unicodeFromUTF8(pattern_) : stylePattern(dateStyle_, timeStyle_, icuLocale);
        format_ = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
        if (U_FAILURE(status)) {
            // A locale without data still formats, with the root locale's names.
            status = U_ZERO_ERROR;
            format_ = std::make_unique<icu::SimpleDateFormat>(pattern, icu::Locale::getRoot(), status);
        }
        if (calendar_) {
            UErrorCode calendarStatus = U_ZERO_ERROR;
            // adoptCalendar takes ownership on success. When the calendar cannot be made, it is
            // deleted here, and the formatter keeps the locale's own calendar.
            auto gregorian = new icu::GregorianCalendar(icuLocale, calendarStatus);
            if (U_SUCCESS(calendarStatus))
                format_->adoptCalendar(gregorian);
            else
                delete gregorian;
        }
        format_->setLenient(lenient_);
        builtLocale_ = wantedLocale.identifier();
        // Clearing the built zone forces the zone step below to set it on the new formatter.
        builtZone_.clear();
        rebuild_ = false;
        // The fresh formatter already uses the current pattern, so a pending pattern change is
        // cleared rather than applied a second time.
        patternChanged_ = false;
    }
    if (patternChanged_) {
        format_->applyPattern(hasPattern_ ? unicodeFromUTF8(pattern_) : stylePattern(dateStyle_, timeStyle_, wantedLocale.icuLocale()));
        patternChanged_ = false;
    }
    // The zone is compared by identifier, so an unset zone that follows the device is set again
    // only after the device zone changes.
    if (wantedZone.identifier() != builtZone_) {
        format_->setTimeZone(wantedZone.icuZone());
        builtZone_ = wantedZone.identifier();
    }
    return *format_;
}

std::string DateFormatter::string(const Date& from) {
    icu::UnicodeString text;
    // ICU counts milliseconds and Date counts seconds: 1.5 s is passed as 1500 ms.
    format().format(from.timeIntervalSince1970() * 1000.0, text);
    return utf8(text);
}

std::optional<Date> DateFormatter::date(std::string_view from) {
    auto text = unicodeFromUTF8(from);
    icu::ParsePosition position(0);
    UDate parsed = format().parse(text, position);
    // The whole text must be the date: a partial match is no match.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length() || text.isEmpty())
        return std::nullopt;
    // The parsed milliseconds are converted back to seconds.
    return Date(parsed / 1000.0);
}

}  // namespace foundation
