#pragma once

#include <optional>
#include <string>

namespace quelvo {

// The contact a booking is made with; the booking form copies it into the request body.
struct CustomerBookingInfo {
    std::optional<std::string> bookingName;
    std::optional<std::string> contact;
    std::optional<std::string> email;
};

}  // namespace quelvo
