#pragma once

#include "platform/location/Location.hpp"

#include <optional>

namespace location {

// What the person allowed the app; raw values are the platform's.
enum class AuthorizationStatus : int {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4,
};

// Accuracy wishes in metres; the negative ones are the platform's named levels.
inline constexpr double kCLLocationAccuracyBestForNavigation = -2;
inline constexpr double kCLLocationAccuracyBest = -1;
inline constexpr double kCLLocationAccuracyNearestTenMeters = 10;
inline constexpr double kCLLocationAccuracyHundredMeters = 100;
inline constexpr double kCLLocationAccuracyKilometer = 1000;

// The device's location services as the module reads them: the permission, a request for it and
// the last place the system knows. Nothing moves by itself here: the device's side (the status,
// the last location, and how the person answers a permission request) is set by the host or by tests.
class LocationManager {
public:
    LocationManager() = default;

    static AuthorizationStatus authorizationStatus();

    // Asks the person for permission while the app is in use. Only a status not yet determined
    // asks; the answer set with setAuthorizationAnswer (none: the person has not answered yet)
    // becomes the status on a later turn of the main loop, as the system's prompt would.
    void requestWhenInUseAuthorization();

    // The last location the system holds, while the app is allowed to read it; none otherwise.
    std::optional<Location> location() const;

    double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double accuracy) { desiredAccuracy_ = accuracy; }

    // ---- The device's side.
    static void setAuthorizationStatus(AuthorizationStatus status);
    static void setDeviceLocation(std::optional<Location> location);
    static void setAuthorizationAnswer(std::optional<AuthorizationStatus> answer);
    // How many permission prompts were shown since the last reset.
    static int authorizationRequests();
    // Not determined, no location, no answer, no prompts.
    static void reset();

private:
    double desiredAccuracy_ = kCLLocationAccuracyBest;
};

}  // namespace location
