#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

#include "platform/foundation/Date.hpp"

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

namespace foundation {

// A geopolitical time zone ("Asia/Ho_Chi_Minh", "UTC"), with its offsets and daylight-saving rules.
class TimeZone {
public:
    // The zone with that identifier, or nothing when no zone has it.
    static std::optional<TimeZone> withIdentifier(std::string_view identifier);

    // The device's zone: the system's (TZ, /etc/localtime) unless a test has set another.
    static TimeZone current();
    // Makes the named zone the device's; false (and nothing changes) when the name is unknown.
    static bool setCurrent(std::string_view identifier);
    static void setCurrent(const TimeZone& zone);
    // Back to the system's zone.
    static void resetCurrent();

    const std::string& identifier() const { return identifier_; }
    // Offset from UTC at that moment, daylight saving included.
    int secondsFromGMT(const Date& date = Date::now()) const;

    const icu::TimeZone& icuZone() const { return *zone_; }

    friend bool operator==(const TimeZone& a, const TimeZone& b) { return a.identifier_ == b.identifier_; }

private:
    explicit TimeZone(std::shared_ptr<const icu::TimeZone> zone);
    std::shared_ptr<const icu::TimeZone> zone_;
    std::string identifier_;
};

}  // namespace foundation
