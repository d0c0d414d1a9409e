/*
 * Formats doubles and unsigned 64-bit integers as locale text through one ICU
 * LocalizedNumberFormatter. Each setter stores its setting and then calls rebuild, so the
 * formatter always matches the current locale, style, fraction-digit limit and grouping separator.
 * The formatting methods only read formatter_. A set grouping separator replaces the locale's
 * plain and monetary grouping symbols, and any ICU failure comes back as an empty optional.
 */
#include "platform/foundation/NumberFormatter.hpp"

#include "platform/foundation/UTF8.hpp"

#include <algorithm>

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

namespace foundation {

namespace {

// Gives nothing when formatting already failed or when turning the result into a string fails;
// otherwise it gives the text as UTF-8.
std::optional<std::string> written(const icu::number::FormattedNumber& number, UErrorCode status) {
    if (U_FAILURE(status)) return std::nullopt;
    auto text = number.toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    return utf8(text);
}

}  // namespace

// locale_ is set in the initializer list before rebuild reads it; the member defaults give the
// plain style and 0 fraction digits.
NumberFormatter::NumberFormatter() : locale_(Locale::current()) { rebuild(); }

NumberFormatter::~NumberFormatter() = default;

void NumberFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    rebuild();
}

void NumberFormatter::setNumberStyle(Style style) {
    style_ = style;
    // Decimal defaults to 3 digits and plain to 0, so an earlier setMaximumFractionDigits is lost:
    // set the style first.
    maximumFractionDigits_ = style == Style::decimal ? 3 : 0;
    rebuild();
}

// A set separator wins; otherwise the locale's symbol is looked up again on each call rather than
// taken from formatter_.
std::string NumberFormatter::groupingSeparator() const {
    if (groupingSeparator_) return *groupingSeparator_;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale_.icuLocale(), status);
    std::string out;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(out);
    return out;
}

void NumberFormatter::setGroupingSeparator(std::string separator) {
    groupingSeparator_ = std::move(separator);
    rebuild();
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
    // ICU refuses more than 999 digits; a negative count means none.
    maximumFractionDigits_ = std::clamp(digits, 0, 999);
    rebuild();
}

// Builds a whole new formatter from every current setting. With half-even rounding and 0 digits,
// 2.5 gives "2" and 3.5 gives "4". With the decimal style in an English locale, 1234.5678 gives
// "1,234.568".
void NumberFormatter::rebuild() {
    auto icuLocale = locale_.icuLocale();
    auto formatter = icu::number::NumberFormatter::withLocale(icuLocale)
                         .precision(icu::number::Precision::maxFraction(maximumFractionDigits_))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         // A value that rounds to zero is written "0", never "-0".
                         .sign(UNUM_SIGN_NEGATIVE)
                         .grouping(style_ == Style::decimal ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    // The override applies only when the locale's symbols load; otherwise the locale's own
    // separator stays.
    if (groupingSeparator_) {
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(icuLocale, status);
        if (U_SUCCESS(status)) {
            auto separator = icu::UnicodeString::fromUTF8(*groupingSeparator_);
            symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, separator);
            // Both symbols are set, so the override holds whichever grouping symbol ICU picks.
            symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, separator);
            formatter = formatter.symbols(symbols);
        }
    }
    formatter_ = std::make_unique<icu::number::LocalizedNumberFormatter>(std::move(formatter));
}

std::optional<std::string> NumberFormatter::string(double from) const {
    UErrorCode status = U_ZERO_ERROR;
    auto number = formatter_->formatDouble(from, status);
    return written(number, status);
}

std::optional<std::string> NumberFormatter::string(uint64_t from) const {
    // Through its decimal digits, as the value may not fit a signed 64-bit integer.
    auto digits = std::to_string(from);
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the digit string, so 18446744073709551615 is formatted exactly.
    auto number = formatter_->formatDecimal(icu::StringPiece(digits), status);
    return written(number, status);
}

}  // namespace foundation
