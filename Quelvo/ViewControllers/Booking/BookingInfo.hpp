#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "Quelvo/Models/Booking/Hotel.hpp"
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
};

}  // namespace quelvo
