#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The body of a new address. IsDefault is 1 or 0 here, not a Boolean as in AddressData.
struct AddressParam {
    std::optional<int64_t> UserID;
    std::optional<std::string> CustomerName;
    std::optional<std::string> Phone;
    std::optional<int64_t> Province;
    std::optional<int64_t> District;
    std::optional<int64_t> Ward;
    std::optional<std::string> Address;
    std::optional<int64_t> AddressType;
    std::optional<int64_t> IsDefault;
    std::optional<double> Lat;
    std::optional<double> Long;

    FOUNDATION_RECORD(AddressParam, UserID, CustomerName, Phone, Province, District, Ward, Address, AddressType,
                      IsDefault, Lat, Long)
    bool operator==(const AddressParam&) const = default;
};

}  // namespace quelvo
