/*
 * Reads a signed decimal quantity: it strips one leading sign, accepts only digits after it, and
 * parses them as unsigned. Anything above the int64 maximum is clamped to the end that matches the
 * sign.
 */
#include "Quelvo/Extensions/String+Number.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quelvo {

std::optional<int64_t> typedNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    constexpr auto largest = uint64_t(std::numeric_limits<int64_t>::max());
    // Example: "-9223372036854775808" parses to 2^63, one above largest, so it lands on min, which
    // is that same number.
    if (error == std::errc::result_out_of_range || value > largest)
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return negative ? -int64_t(value) : int64_t(value);
}

}  // namespace quelvo
