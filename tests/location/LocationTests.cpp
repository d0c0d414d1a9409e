/*
 * Tests LocationManager's great-circle distance and its authorization flow on a main-loop fixture.
 * Device location, authorization status, the answer a prompt will get and the request count are
 * set and read through static functions, so every manager shares them and they last between calls.
 * A prompt from requestWhenInUseAuthorization is only answered when the fixture's loop runs, which
 * is why the tests drain it with runUntilIdle before reading the status, and reset drops a prompt
 * that is still pending.
 */
#include "platform/location/LocationManager.hpp"

#include "tests/support/MainLoopFixture.hpp"

#include <gtest/gtest.h>

namespace {

using location::AuthorizationStatus;
using location::Location;
using location::LocationManager;

TEST(Location, DistanceIsTheGreatCircleInMetres) {
    struct Case {
        const char* name;
        Location a, b;
        double metres, tolerance;
    };
    // One degree of arc on the equator is 111195.08 m and 180 of them give the 20015114.44 m of
    // the antipodal row, so both rest on the same earth radius; the date-line row spans one
    // degree, not 359.
    const Case cases[] = {
        {"same point", {21.0285, 105.8542}, {21.0285, 105.8542}, 0, 1e-9},
        {"one degree of longitude on the equator", {0, 0}, {0, 1}, 111195.08, 0.5},
        {"Hà Nội to Hồ Chí Minh City", {21.0285, 105.8542}, {10.8231, 106.6297}, 1138000, 3000},
        {"across the date line", {0, 179.5}, {0, -179.5}, 111195.08, 0.5},
        {"antipodes: half the circumference", {0, 0}, {0, 180}, 20015114.44, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.a.distance(c.b), c.metres, c.tolerance);
        // Distance must not depend on argument order, down to the last bit.
        EXPECT_DOUBLE_EQ(c.a.distance(c.b), c.b.distance(c.a));
    }
}

class LocationServices : public testsupport::MainLoopFixture {};

TEST_F(LocationServices, TheLocationIsReadOnlyWhenAllowed) {
    // A fresh manager asks for the best accuracy by default.
    LocationManager manager;
    EXPECT_EQ(manager.desiredAccuracy(), location::kCLLocationAccuracyBest);
    // Set statically, so this manager sees it too, but location() reports it only while the status
    // allows access.
    LocationManager::setDeviceLocation(Location(21.0285, 105.8542));
    for (auto status : {AuthorizationStatus::notDetermined, AuthorizationStatus::restricted, AuthorizationStatus::denied}) {
        LocationManager::setAuthorizationStatus(status);
        EXPECT_EQ(manager.location(), std::nullopt) << int(status);
    }
    for (auto status : {AuthorizationStatus::authorizedAlways, AuthorizationStatus::authorizedWhenInUse}) {
        LocationManager::setAuthorizationStatus(status);
        EXPECT_EQ(manager.location(), Location(21.0285, 105.8542)) << int(status);
    }
    // Clearing the device location while access is allowed gives nullopt as well.
    LocationManager::setDeviceLocation(std::nullopt);
    EXPECT_EQ(manager.location(), std::nullopt) << "allowed, but the system knows no place yet";
}

TEST_F(LocationServices, APromptIsAnsweredOnALaterTurnAndOnlyWhenUndetermined) {
    LocationManager manager;
    // No answer has been set yet, so running the loop leaves the status undetermined.
    manager.requestWhenInUseAuthorization();
    loop().runUntilIdle();
    EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::notDetermined) << "nobody answered";

    LocationManager::setAuthorizationAnswer(AuthorizationStatus::authorizedWhenInUse);
    manager.requestWhenInUseAuthorization();
    // Asking does not change the status within the call; the answer lands on a later turn of the
    // loop.
    EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::notDetermined);
    loop().runUntilIdle();
    EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::authorizedWhenInUse);
    manager.requestWhenInUseAuthorization();
    // Counts only the first two calls: the third came after a decision and was put to nobody.
    EXPECT_EQ(LocationManager::authorizationRequests(), 2) << "a decided status asks nobody";

    LocationManager::reset();
    LocationManager::setAuthorizationAnswer(AuthorizationStatus::denied);
    manager.requestWhenInUseAuthorization();
    // This reset comes while the denied prompt is still queued; running the loop afterwards must
    // not apply it.
    LocationManager::reset();
    loop().runUntilIdle();
    EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::notDetermined)
        << "a reset voids the prompt still open";
}

}  // namespace
