#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A district of a province or a ward of a district.
struct WardDistrictData {
    std::optional<int64_t> ID;
    std::optional<std::string> Name;
    std::optional<std::string> Prefix;
    std::optional<int64_t> ProvinceID;
    std::optional<int64_t> DistrictID;
    std::optional<std::string> DistrictName;
    std::optional<std::string> WardName;

    FOUNDATION_RECORD(WardDistrictData, ID, Name, Prefix, ProvinceID, DistrictID, DistrictName, WardName)
    bool operator==(const WardDistrictData&) const = default;

    // Prefix, one blank, Name; nothing trimmed, so a record with neither gives " ".
    std::string getName() const { return Prefix.value_or("") + " " + Name.value_or(""); }
};

}  // namespace quelvo
