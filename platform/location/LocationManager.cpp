/*
 * Keeps one process-wide Device state that every LocationManager and static member shares, and the
 * setters play the device's side. A permission request counts a prompt and posts the preset answer
 * to the main loop. There the answer applies only if the generation is unchanged and the status is
 * still undetermined.
 */
#include "platform/location/LocationManager.hpp"

#include "platform/dispatch/MainLoop.hpp"

#include <cstdint>

namespace location {

namespace {

struct Device {
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    std::optional<Location> location;
    std::optional<AuthorizationStatus> answer;
    int requests = 0;
    // A reset or a new status voids a prompt still waiting for its answer.
    uint64_t generation = 0;
};

Device& device() {
    static Device state;
    return state;
}

bool isAuthorized(AuthorizationStatus status) {
    return status == AuthorizationStatus::authorizedAlways || status == AuthorizationStatus::authorizedWhenInUse;
}

}  // namespace

AuthorizationStatus LocationManager::authorizationStatus() { return device().status; }

void LocationManager::requestWhenInUseAuthorization() {
    auto& state = device();
    if (state.status != AuthorizationStatus::notDetermined) return;
    ++state.requests;
    if (!state.answer) return;
    // Captures the answer now, so a later setAuthorizationAnswer leaves this prompt as it is. A
    // setAuthorizationStatus or reset before it runs bumps the generation and voids it.
    dispatch::main().async([answer = *state.answer, generation = state.generation] {
        auto& state = device();
        if (state.generation == generation && state.status == AuthorizationStatus::notDetermined)
            state.status = answer;
    });
}

std::optional<Location> LocationManager::location() const {
    auto& state = device();
    if (!isAuthorized(state.status)) return std::nullopt;
    return state.location;
}

void LocationManager::setAuthorizationStatus(AuthorizationStatus status) {
    auto& state = device();
    state.status = status;
    ++state.generation;
}

void LocationManager::setDeviceLocation(std::optional<Location> location) { device().location = std::move(location); }

void LocationManager::setAuthorizationAnswer(std::optional<AuthorizationStatus> answer) { device().answer = answer; }

int LocationManager::authorizationRequests() { return device().requests; }

void LocationManager::reset() {
    auto& state = device();
    // Carries the generation past the reset instead of letting Device{} zero it. A prompt queued
    // at generation 3 then compares against 4 and can never match again.
    uint64_t next = state.generation + 1;
    state = Device{};
    state.generation = next;
}

}  // namespace location
