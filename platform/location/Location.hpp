#pragma once

namespace location {

// A point on the earth in degrees (WGS-84).
struct Coordinate2D {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate2D&) const = default;
};

// A place the device was at.
class Location {
public:
    // The mean earth radius of WGS-84 (IUGG R1), in metres.
    static constexpr double earthRadius = 6371008.8;

    Location(double latitude, double longitude) : coordinate_{latitude, longitude} {}

    const Coordinate2D& coordinate() const { return coordinate_; }

    // The great-circle distance in metres along a sphere of earthRadius (the haversine formula):
    // within about 0.5 % of the ellipsoid's geodesic, and symmetric.
    double distance(const Location& from) const;

    bool operator==(const Location&) const = default;

private:
    Coordinate2D coordinate_;
};

}  // namespace location
