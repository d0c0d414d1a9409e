#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

// Device models by name. These names are their own vocabulary: they meet the names of the model
// table only for some models (all the notched phones among them).
enum class Model {
    simulator,
    iPod1,
    iPod2,
    iPod3,
    iPod4,
    iPod5,
    iPad2,
    iPad3,
    iPad4,
    iPhone4,
    iPhone4S,
    iPhone5,
    iPhone5S,
    iPhone5C,
    iPadMini1,
    iPadMini2,
    iPadMini3,
    iPadAir1,
    iPadAir2,
    iPadPro9_7,
    iPadPro9_7_cell,
    iPadPro10_5,
    iPadPro10_5_cell,
    iPadPro12_9,
    iPadPro12_9_cell,
    iPhone6,
    iPhone6plus,
    iPhone6S,
    iPhone6Splus,
    iPhoneSE,
    iPhone7,
    iPhone7plus,
    iPhone8,
    iPhone8plus,
    iPhoneX,
    iPhoneXS,
    iPhoneXSmax,
    iPhoneXR,
    iPhone11,
    iPhone11Pro,
    iPhone11ProMax,
    iPhone12mini,
    iPhone12,
    iPhone12Pro,
    iPhone12ProMax,
    iPhone13mini,
    iPhone13,
    iPhone13Pro,
    iPhone13ProMax,
    iPhone14,
    iPhone14Plus,
    iPhone14Pro,
    iPhone14ProMax,
    unrecognized,
};

std::string_view rawValue(Model model);
template <>
std::optional<Model> fromRawValue<Model>(std::string_view raw);

}  // namespace quelvo
