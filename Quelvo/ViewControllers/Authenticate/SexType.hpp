#pragma once

#include <cstdint>
#include <optional>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

// The customer's sex on the sign-up form; the raw value is what the sign-up body carries.
enum class SexType : int {
    unknow = 0,
    male = 1,
    female = 2,
};

int rawValue(SexType type);
template <>
std::optional<SexType> fromRawValue<SexType>(int64_t raw);

}  // namespace quelvo
