/*
 * Loads the booking partner's hotels and seeded bookings from the fixtures, and answers the
 * booking routes' lookups over them. `reset` must run first, since `hotels` is empty until then;
 * it also registers every room picture with the shop so the image route serves it. The next
 * partner booking ID is derived from the stored bookings rather than kept in a counter.
 */
#include "devserver/lib/BookingState.hpp"

#include "devserver/lib/State.hpp"

#include <algorithm>

namespace devserver {

using json = nlohmann::json;

void BookingState::reset(State& state) {
    hotels = state.loadFixture("hotels.json");
    bookings.clear();
    json seeded = state.loadFixture("bookings.json");
    // The fixture's keys are customer IDs written as text; `stoll` throws on a key that is not a
    // number.
    for (const auto& [key, list] : seeded.items()) bookings[std::stoll(key)] = list;

    for (const auto& hotel : hotels) {
        const std::string host = hotel.value("ImageHost", "");
        for (const auto& room : hotel.value("Rooms", json::array())) {
            for (const auto& name : room.value("image", json::array()))
                state.shop.addImage(host + name.get<std::string>());
        }
    }
}

const json* BookingState::hotel(const std::string& code) const {
    for (const auto& item : hotels) {
        if (item.value("Code", "") == code) return &item;
    }
    return nullptr;
}

const json* BookingState::room(int64_t typeCode, int64_t kindCode) const {
    for (const auto& item : hotels) {
        auto rooms = item.find("Rooms");
        if (rooms == item.end()) continue;
        for (const auto& room : *rooms) {
            if (room.value("roomTypeCode", int64_t{-1}) == typeCode && room.value("roomKindCode", int64_t{-1}) == kindCode)
                return &room;
        }
    }
    return nullptr;
}

json& BookingState::bookingsOf(int64_t customerID) {
    auto& list = bookings[customerID];
    if (!list.is_array()) list = json::array();
    return list;
}

int64_t BookingState::nextPartnerBookingID() const {
    // With no stored bookings the first ID is 880001; otherwise it is one past the highest, e.g.
    // 880007 after 880006.
    int64_t next = 880001;
    for (const auto& [customer, list] : bookings) {
        for (const auto& booking : list) next = std::max(next, booking.value("PartnerBookingID", int64_t{0}) + 1);
    }
    return next;
}

}  // namespace devserver
