#include "Quelvo/Extensions/Int+Ratio.hpp"

#include <cmath>

#include "Quelvo/Commons/DeviceType.hpp"
#include "Quelvo/Commons/ScreenSize.hpp"

namespace quelvo::detail {

// Product first, then quotient, then down: the order fixes the result for lengths that do not
// divide evenly.
double scaleWidth(double length) { return std::floor(length * ScreenSize::SCREEN_WIDTH() / 375); }

double scaleHeight(double length) { return std::floor(length * ScreenSize::SCREEN_HEIGHT() / 812); }

double scaleWidthIphoneX(double length) {
    if (DeviceType::isIpad()) return std::floor(length * 575 / 375);
    return scaleWidth(length);
}

}  // namespace quelvo::detail
