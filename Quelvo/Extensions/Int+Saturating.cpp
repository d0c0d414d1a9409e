/*
 * Adds with overflow detection; on overflow, the sign of rhs picks the limit that is returned.
 */
#include "Quelvo/Extensions/Int+Saturating.hpp"

#include <limits>

namespace quelvo {

int64_t saturatingAdd(int64_t lhs, int64_t rhs) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(lhs, rhs, &sum)) return sum;
    return rhs > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace quelvo
