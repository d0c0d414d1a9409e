/*
 * Maps SexType to and from the sign-up body's integers; any integer other than 0, 1 or 2 maps to
 * none.
 */
#include "Quelvo/ViewControllers/Authenticate/SexType.hpp"

namespace quelvo {

int rawValue(SexType type) { return static_cast<int>(type); }

template <>
std::optional<SexType> fromRawValue<SexType>(int64_t raw) {
    switch (raw) {
        case 0: return SexType::unknow;
        case 1: return SexType::male;
        case 2: return SexType::female;
        default: return std::nullopt;
    }
}

}  // namespace quelvo
