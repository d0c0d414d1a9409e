#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One destination hotel of the booking partner, as the hotel list gives it.
struct BookingHotel {
    std::optional<std::string> Code;
    std::optional<std::string> Name;
    // What the room pictures' paths are resolved against.
    std::optional<std::string> ImageHost;

    FOUNDATION_RECORD(BookingHotel, Code, Name, ImageHost)
    bool operator==(const BookingHotel&) const = default;
};

}  // namespace quelvo
