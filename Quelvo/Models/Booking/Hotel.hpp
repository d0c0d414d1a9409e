#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Booking/Room.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The answer to a room search: the searched hotel with the rooms free for the stay, in the server's order.
struct Hotel {
    std::optional<std::string> hotel;
    std::optional<std::string> hotelAddress;
    std::optional<std::string> hotelArea;
    std::optional<std::vector<Room>> availableRoom;

    FOUNDATION_RECORD(Hotel, hotel, hotelAddress, hotelArea, availableRoom)
    bool operator==(const Hotel&) const = default;
};

}  // namespace quelvo
