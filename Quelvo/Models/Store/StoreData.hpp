#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A pick-up store. `km` is the distance from the device in metres, written on the device.
struct StoreData {
    std::optional<int64_t> ID;
    std::optional<std::string> StoreName;
    std::optional<std::string> StoreAddress;
    std::optional<int64_t> ProvinceID;
    std::optional<double> Lat;
    std::optional<double> Long;
    std::optional<int64_t> Status;
    std::optional<std::string> CreatedAt;
    std::optional<int64_t> CreatedBy;
    std::optional<std::string> ModifiedAt;
    std::optional<int64_t> ModifiedBy;
    std::optional<double> km;

    FOUNDATION_RECORD(StoreData, ID, StoreName, StoreAddress, ProvinceID, Lat, Long, Status, CreatedAt, CreatedBy,
                      ModifiedAt, ModifiedBy, km)
    bool operator==(const StoreData&) const = default;
};

}  // namespace quelvo
