#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelvo {

// A number typed into a quantity field: an optional sign and ASCII digits, nothing else (empty
// text, blanks or letters give nothing). A number beyond 64 bits stays at the nearest end, so a
// very long number still reads as "too many".
std::optional<int64_t> typedNumber(std::string_view text);

}  // namespace quelvo
