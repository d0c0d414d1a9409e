#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "Quelvo/Models/Booking/Hotel.hpp"
#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "platform/foundation/Date.hpp"

namespace quelvo {

// The snapshot of one search, made by the booking home when its answer arrives and handed by value
// to every later booking screen, which only read it.
struct BookingInfo {
    std::optional<foundation::Date> checkInDate;
    std::optional<foundation::Date> checkOutDate;
    std::optional<BookingHotel> bookingHotel;
    std::optional<GuestSelection> guest;
    // The search answer; absent when the search failed.
    std::optional<Hotel> hotel;
    int64_t numberOfNight = 1;

    // The booking home's snapshot: its committed stay, destination and guests, and the answer.
    static BookingInfo make(const Stay& stay, std::optional<BookingHotel> bookingHotel, const GuestSelection& guest,
                            std::optional<Hotel> hotel) {
        return BookingInfo{stay.checkInDate, stay.checkOutDate, std::move(bookingHotel), guest, std::move(hotel),
                           stay.numberOfNight};
    }

    // What the later screens count for a search they were not given: one night, and one room
    // with one adult and no child.
    static int64_t nights(const std::optional<BookingInfo>& info) { return info ? info->numberOfNight : 1; }
    static GuestSelection guests(const std::optional<BookingInfo>& info) {
        return info && info->guest ? *info->guest : GuestSelection();
    }
    // The guests as the room row and the room detail write them.
    static std::string adultsAndChildren(const std::optional<BookingInfo>& info) {
        return guests(info).adultsAndChildren();
    }
    // The room's price for one room and one night, times the nights, then times the rooms (an
    // absent price counts 0): the total the room detail, the booking form and the success screen show.
    static double totalPrice(const std::optional<Room>& room, const std::optional<BookingInfo>& info) {
        return stayPrice(room, info) * static_cast<double>(guests(info).rooms);
    }
    // One room for the whole stay.
    static double stayPrice(const std::optional<Room>& room, const std::optional<BookingInfo>& info) {
        double price = room && room->price ? *room->price : 0;
        return price * static_cast<double>(nights(info));
    }
};

}  // namespace quelvo
