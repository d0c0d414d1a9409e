/*
 * Formats amounts as Vietnamese grouped digits with a currency sign, formats bare grouped digits,
 * and rounds doubles to a number of decimal places. The money texts build a fresh "vi" formatter
 * on each call. The bare digits share one formatter that is made once and never destroyed.
 */
#include "Quelvo/Extensions/Double+Format.hpp"

#include <cmath>

namespace quelvo {

namespace {

std::string money(double amount, const char* suffix) {
    foundation::NumberFormatter formatter;
    formatter.setLocale(foundation::Locale("vi"));
    formatter.setNumberStyle(foundation::NumberFormatter::Style::decimal);
    auto text = formatter.string(amount);
    // When the formatter gives no text, the answer is "0đ" whichever suffix was asked for.
    if (!text) return "0đ";
    return *text + suffix;
}

}  // namespace

std::string formatMoney(double amount) { return money(amount, "đ"); }

std::string formatMoneyBooking(double amount) { return money(amount, " đ"); }

namespace Formatter {
const foundation::NumberFormatter& withSeparator() {
    // The lambda runs once, on the first call; the formatter is deliberately never freed.
    static const foundation::NumberFormatter* formatter = [] {
        auto* made = new foundation::NumberFormatter();
        made->setLocale(foundation::Locale("vi_VN"));
        made->setGroupingSeparator(".");
        made->setNumberStyle(foundation::NumberFormatter::Style::decimal);
        return made;
    }();
    return *formatter;
}
}  // namespace Formatter

std::string formattedWithSeparator(double value) { return Formatter::withSeparator().string(value).value_or(""); }

std::string formattedWithSeparator(uint64_t value) { return Formatter::withSeparator().string(value).value_or(""); }

// Example: round(1.25, 1) scales by 10 to 12.5, rounds to 13 and gives 1.3; a negative `to` rounds
// to tens: round(1234, -2) gives 1200.
double round(double value, int to) {
    if (!std::isfinite(value)) return value;
    double p = std::pow(10.0, to);
    // Beyond what a double can scale, the naive formula gives NaN or infinity instead of a number.
    if (p == 0.0) return 0.0;
    double scaled = value * p;
    // A huge `to` (say 400) makes p infinite, so the value comes back unrounded.
    if (!std::isfinite(scaled)) return value;
    return std::round(scaled) / p;
}

}  // namespace quelvo
