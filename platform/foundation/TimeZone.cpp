/*
 * Wraps ICU time zones, caching each zone's identifier. It also keeps the zone that current()
 * returns: a mutex-guarded override when one is set, else the host zone, detected once on the
 * first call. setCurrent and resetCurrent change only the override, so the cached system zone
 * outlives them.
 */
#include "platform/foundation/TimeZone.hpp"

#include "platform/foundation/UTF8.hpp"

#include <mutex>

#include <unicode/timezone.h>

namespace foundation {

namespace {

std::mutex zoneMutex;
std::optional<TimeZone> overrideZone;

}  // namespace

TimeZone::TimeZone(std::shared_ptr<const icu::TimeZone> zone) : zone_(std::move(zone)) {
    icu::UnicodeString id;
    zone_->getID(id);
    identifier_ = utf8(id);
}

std::optional<TimeZone> TimeZone::withIdentifier(std::string_view identifier) {
    auto id = unicodeFromUTF8(identifier);
    // createTimeZone returns an owned pointer, which the shared_ptr takes over.
    std::shared_ptr<const icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    // ICU answers an unknown name with its "unknown" zone rather than failing.
    if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
    return TimeZone(std::move(zone));
}

TimeZone TimeZone::current() {
    std::lock_guard lock(zoneMutex);
    if (overrideZone) return *overrideZone;
    // Read once, as a device reads its zone at start-up.
    static const TimeZone system{std::shared_ptr<const icu::TimeZone>(icu::TimeZone::detectHostTimeZone())};
    return system;
}

bool TimeZone::setCurrent(std::string_view identifier) {
    auto zone = withIdentifier(identifier);
    if (!zone) return false;
    setCurrent(*zone);
    return true;
}

void TimeZone::setCurrent(const TimeZone& zone) {
    std::lock_guard lock(zoneMutex);
    overrideZone = zone;
}

void TimeZone::resetCurrent() {
    std::lock_guard lock(zoneMutex);
    overrideZone.reset();
}

int TimeZone::secondsFromGMT(const Date& date) const {
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    // ICU takes milliseconds; false means the moment is given in UTC, not local time.
    zone_->getOffset(date.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    // On failure it falls back to the standard offset, without daylight saving.
    if (U_FAILURE(status)) return zone_->getRawOffset() / 1000;
    // A raw offset of 3,600,000 ms plus a dst of 3,600,000 ms gives 7200 seconds.
    return (raw + dst) / 1000;
}

}  // namespace foundation
