#pragma once

#include <cstdint>
#include <optional>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

// Device classes from the interface idiom and the screen's longer side, each fixed on first read.
struct DeviceType {
    static bool IS_IPHONE_4_OR_LESS();
    static bool IS_IPHONE_5();
    static bool IS_IPHONE_6();
    static bool IS_IPHONE_6P();
    static bool IS_IPHONE_X();
    static bool IS_IPAD();
    static bool IS_IPAD_PRO();
    static bool IS_NORMAL_IPHONE();
    static bool IS_NOTCH_IPHONE();
    static bool IS_COMMON_IPAD();

    static bool isIpad();
    // A phone with a notch, told by the current device's model name.
    static bool isIphoneX();

    // Tests only: forget the flags, so the next read computes them again.
    static void resetForTesting();
};

// The module's own idiom values; they differ from the platform's and nothing reads them.
enum class UIUserInterfaceIdiom : int { Unspecified = 0, Phone = 1, Pad = 2 };

int rawValue(UIUserInterfaceIdiom idiom);
template <>
std::optional<UIUserInterfaceIdiom> fromRawValue<UIUserInterfaceIdiom>(int64_t raw);

}  // namespace quelvo
