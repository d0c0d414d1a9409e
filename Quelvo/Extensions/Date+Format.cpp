#include "Quelvo/Extensions/Date+Format.hpp"

#include <mutex>

#include "platform/foundation/Calendar.hpp"

namespace quelvo {

namespace {

// Made once and never released, so a log line written while the process ends still has it.
// Each use resets its pattern and locale; the lock keeps a use from another thread (a log line)
// from formatting with someone else's pattern.
struct SharedDateFormatter {
    std::mutex mutex;
    foundation::DateFormatter formatter;
};

SharedDateFormatter& sharedFormatter() {
    static auto* shared = new SharedDateFormatter();
    return *shared;
}

std::string format(const foundation::Date& date, const std::string& pattern) {
    auto& shared = sharedFormatter();
    std::lock_guard lock(shared.mutex);
    shared.formatter.setDateFormat(pattern);
    shared.formatter.setLocale(foundation::Locale("vi"));
    return shared.formatter.string(date);
}

}  // namespace

std::string toString(const foundation::Date& date, const std::string& dateFormat) { return format(date, dateFormat); }

std::string toString(const std::optional<foundation::Date>& date, const std::string& dateFormat) {
    return date ? format(*date, dateFormat) : std::string();
}

std::string parseToDateTime(const foundation::Date& date, const std::string& dateFormat) {
    if (foundation::Calendar::current().isDateInToday(date)) return format(date, "hh:mma");
    return toString(date, dateFormat);
}

foundation::Date currentDate() {
    foundation::DateFormatter formatter;
    formatter.setDateFormat("dd/MM/yyyy");
    if (auto utc = foundation::TimeZone::withIdentifier("UTC")) formatter.setTimeZone(*utc);
    formatter.setLocale(foundation::Locale("vi_VN"));
    auto now = foundation::Date::now();
    return formatter.date(formatter.string(now)).value_or(now);
}

foundation::Date removeTime(const foundation::Date& date) { return foundation::Calendar::current().startOfDay(date); }

std::shared_ptr<foundation::DateFormatter> dateformatter(const std::string& pattern) {
    auto formatter = std::make_shared<foundation::DateFormatter>();
    formatter->setDateStyle(foundation::DateFormatter::Style::longStyle);
    formatter->setDateFormat(pattern);
    formatter->setLocale(foundation::Locale("vi_VN"));
    return formatter;
}

}  // namespace quelvo
