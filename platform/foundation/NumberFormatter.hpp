#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <unicode/uversion.h>

#include "platform/foundation/Locale.hpp"

U_NAMESPACE_BEGIN
namespace number {
class LocalizedNumberFormatter;
}
U_NAMESPACE_END

namespace foundation {

// Writes numbers as text in a locale. The decimal style groups digits by the locale's rules and
// keeps at most three fraction digits; the plain style neither groups nor keeps fractions.
// Rounding is half to even. Made with the device's locale; formatting is thread-safe.
class NumberFormatter {
public:
    enum class Style { none, decimal };

    NumberFormatter();
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);

    // Setting the style resets the fraction digits to the style's default.
    Style numberStyle() const { return style_; }
    void setNumberStyle(Style style);

    // The locale's grouping separator unless one is set; a set one survives style and locale changes.
    std::string groupingSeparator() const;
    void setGroupingSeparator(std::string separator);

    int maximumFractionDigits() const { return maximumFractionDigits_; }
    void setMaximumFractionDigits(int digits);

    // Nothing when the number cannot be written.
    std::optional<std::string> string(double from) const;
    std::optional<std::string> string(uint64_t from) const;

private:
    void rebuild();

    Locale locale_;
    Style style_ = Style::none;
    std::optional<std::string> groupingSeparator_;
    int maximumFractionDigits_ = 0;
    std::unique_ptr<icu::number::LocalizedNumberFormatter> formatter_;
};

}  // namespace foundation
