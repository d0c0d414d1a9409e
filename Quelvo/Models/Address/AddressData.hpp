/*
 * Holds one saved address, with every field optional. Province, district and ward each appear as a
 * numeric ID beside its name. FOUNDATION_RECORD names all fifteen fields for coding, and the
 * defaulted equality compares them all, so two addresses are equal only when every field, set or
 * unset, matches.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A saved delivery address of the signed-in customer.
struct AddressData {
    std::optional<int64_t> ID;
    std::optional<int64_t> UserID;
    std::optional<std::string> CustomerName;
    std::optional<std::string> Phone;
    std::optional<int64_t> Province;
    std::optional<std::string> ProvinceName;
    std::optional<int64_t> District;
    std::optional<std::string> DistrictName;
    std::optional<int64_t> Ward;
    std::optional<std::string> WardName;
    std::optional<std::string> Address;
    std::optional<int64_t> AddressType;
    std::optional<bool> IsDefault;
    std::optional<double> Lat;
    std::optional<double> Long;

    FOUNDATION_RECORD(AddressData, ID, UserID, CustomerName, Phone, Province, ProvinceName, District, DistrictName,
                      Ward, WardName, Address, AddressType, IsDefault, Lat, Long)
    bool operator==(const AddressData&) const = default;
};

}  // namespace quelvo
