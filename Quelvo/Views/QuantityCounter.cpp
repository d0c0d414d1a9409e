/*
 * Keeps the value inside minimum…maximum: set and takeTyped clamp, the steps refuse to cross
 * either end, and typing only ever lowers an over-large number to maximum.
 */
#include "Quelvo/Views/QuantityCounter.hpp"

#include "Quelvo/Extensions/String+Number.hpp"

#include <algorithm>

namespace quelvo {

void QuantityCounter::set(int64_t quantity) { value_ = std::clamp(quantity, minimum, maximum); }

bool QuantityCounter::stepDown() {
    if (value_ <= minimum) return false;
    --value_;
    return true;
}

bool QuantityCounter::stepUp() {
    if (value_ >= maximum) return false;
    ++value_;
    return true;
}

bool QuantityCounter::takeWhileTyping(std::string_view text) {
    auto typed = typedNumber(text);
    // "250" sets the value to 100 and returns true; "50", or text with no number, returns false
    // and changes nothing.
    if (!typed || *typed <= maximum) return false;
    value_ = maximum;
    return true;
}

void QuantityCounter::takeTyped(std::string_view text, int64_t whenNoNumber) {
    auto typed = typedNumber(text);
    set(typed ? *typed : whenNoNumber);
}

}  // namespace quelvo
