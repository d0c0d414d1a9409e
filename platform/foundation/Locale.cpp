/*
 * Keeps the process-wide current locale: a test override guarded by a mutex, or else ICU's default
 * locale.
 */
#include "platform/foundation/Locale.hpp"

#include <mutex>
#include <optional>

#include <unicode/locid.h>

namespace foundation {

namespace {
std::mutex localeMutex;
std::optional<Locale> overrideLocale;
}  // namespace

Locale Locale::current() {
    std::lock_guard lock(localeMutex);
    if (overrideLocale) return *overrideLocale;
    // Read once, on the first call made with no override set; later changes to ICU's default are
    // not seen.
    static const Locale system(icu::Locale::getDefault().getName());
    return system;
}

void Locale::setCurrent(const Locale& locale) {
    std::lock_guard lock(localeMutex);
    overrideLocale = locale;
}

void Locale::resetCurrent() {
    std::lock_guard lock(localeMutex);
    overrideLocale.reset();
}

icu::Locale Locale::icuLocale() const { return icu::Locale::createCanonical(identifier_.c_str()); }

}  // namespace foundation
