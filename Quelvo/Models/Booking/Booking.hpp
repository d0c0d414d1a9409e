/*
 * Holds one booking, with every field optional. ID is text while PartnerBookingID is a number, and
 * PartnerBookingStatus is text as well, so a cancelled booking carries the string "2", not the
 * number 2. The dates stay text. FOUNDATION_RECORD names all thirteen fields for coding, and
 * equality compares them all.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One past booking of the signed-in customer. A partner status of "2" means cancelled.
struct Booking {
    std::optional<std::string> ID;
    std::optional<int64_t> UserID;
    std::optional<std::string> BookingName;
    std::optional<std::string> ArrivalDate;
    std::optional<std::string> CheckoutDate;
    std::optional<std::string> Contact;
    std::optional<std::string> Note;
    std::optional<std::string> Email;
    std::optional<int64_t> PartnerBookingID;
    std::optional<std::string> PartnerBookingStatus;
    std::optional<std::string> PartnerBookingMessage;
    std::optional<std::string> CreatedAt;
    std::optional<std::string> ModifiedAt;

    FOUNDATION_RECORD(Booking, ID, UserID, BookingName, ArrivalDate, CheckoutDate, Contact, Note, Email,
                      PartnerBookingID, PartnerBookingStatus, PartnerBookingMessage, CreatedAt, ModifiedAt)
    bool operator==(const Booking&) const = default;
};

}  // namespace quelvo
