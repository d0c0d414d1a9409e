/*
 * Computes the great-circle distance between two locations with the haversine formula on a sphere
 * of earthRadius.
 */
#include "platform/location/Location.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace location {

double Location::distance(const Location& from) const {
    constexpr double radians = std::numbers::pi / 180;
    double lat1 = coordinate_.latitude * radians;
    double lat2 = from.coordinate_.latitude * radians;
    double dLat = lat2 - lat1;
    double dLon = (from.coordinate_.longitude - coordinate_.longitude) * radians;
    // One degree of latitude along a meridian gives h ≈ 7.6e-5, so the distance is
    // 2·R·asin(0.00873) ≈ 111195 m.
    double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
               std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push h a hair past 1 for antipodal points.
    return 2 * earthRadius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

}  // namespace location
