#pragma once

#include <cstdint>
#include <string_view>

namespace quelvo {

// The quantity behind a −/+ stepper and its number field (the product detail's, each cart row's),
// always within 1…100. The controls step inside that range; a typed number above it is taken as the
// most at once, so the field and the quantity never disagree about it; any other typing counts
// only when editing ends.
class QuantityCounter {
public:
    static constexpr int64_t minimum = 1;
    static constexpr int64_t maximum = 100;

    int64_t value() const { return value_; }
    // A quantity from elsewhere (a cart line), brought into the range.
    void set(int64_t quantity);

    // One step down or up; false, changing nothing, at that end of the range.
    bool stepDown();
    bool stepUp();

    // On every change of the field's text: true when it reads above the range and the quantity
    // has become the most (the field must show it).
    bool takeWhileTyping(std::string_view text);
    // When editing ends: the typed number, brought into the range, or `whenNoNumber` when the
    // text holds none.
    void takeTyped(std::string_view text, int64_t whenNoNumber);

private:
    int64_t value_ = minimum;
};

}  // namespace quelvo
