#pragma once

#include <string>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Locale;
U_NAMESPACE_END

namespace foundation {

// A language and region by identifier ("vi", "vi_VN", "en_US_POSIX"): which names, digits and
// separators formatters use.
class Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    // The device's locale: the system's (LANG and friends) unless a test has set another.
    static Locale current();
    static void setCurrent(const Locale& locale);
    static void resetCurrent();

    const std::string& identifier() const { return identifier_; }
    icu::Locale icuLocale() const;

    friend bool operator==(const Locale& a, const Locale& b) { return a.identifier_ == b.identifier_; }

private:
    std::string identifier_;
};

}  // namespace foundation
