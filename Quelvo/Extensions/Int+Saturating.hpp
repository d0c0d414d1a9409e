#pragma once

#include <cstdint>

namespace quelvo {

// Quantities come from outside unchecked; a sum past the 64-bit range stays at the end it passed.
int64_t saturatingAdd(int64_t lhs, int64_t rhs);

}  // namespace quelvo
