#pragma once

#include <concepts>

namespace quelvo {

namespace detail {
double scaleWidth(double length);
double scaleHeight(double length);
double scaleWidthIphoneX(double length);
}  // namespace detail

// Design lengths (drawn for 375 × 812) in screen points, always rounded down to a whole point.
// Any integer or floating receiver gives the same result for the same value.
template <typename T>
    requires std::integral<T> || std::floating_point<T>
double widthRatio(T length) {
    return detail::scaleWidth(static_cast<double>(length));
}

template <typename T>
    requires std::integral<T> || std::floating_point<T>
double heightRatio(T length) {
    return detail::scaleHeight(static_cast<double>(length));
}

// Like widthRatio, but every tablet gets the same size whatever its width.
template <typename T>
    requires std::integral<T> || std::floating_point<T>
double widthRatioIphoneX(T length) {
    return detail::scaleWidthIphoneX(static_cast<double>(length));
}

}  // namespace quelvo
