#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class State;

// The booking partner's data: its hotels with their rooms as the fixtures give them, and each
// customer's bookings, which the endpoints add and cancel.
class BookingState {
public:
    // Reloads the fixtures (bookings go back to the seeded ones) and lets the image route serve the
    // room pictures.
    void reset(State& state);

    // Each hotel: "Code", "Name", "ImageHost", "Address", "Area" and its "Rooms" (one per room type and kind).
    nlohmann::json hotels = nlohmann::json::array();
    std::map<int64_t, nlohmann::json> bookings;  // customer ID → list of bookings, newest first

    const nlohmann::json* hotel(const std::string& code) const;
    // The room of that type and kind in any hotel (the codes are the partner's, unique across hotels).
    const nlohmann::json* room(int64_t typeCode, int64_t kindCode) const;
    nlohmann::json& bookingsOf(int64_t customerID);
    int64_t nextPartnerBookingID() const;
};

}  // namespace devserver
