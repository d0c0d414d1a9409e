#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A province, the top level of the delivery-address areas.
struct AreaProvinceData {
    std::optional<int64_t> ID;
    std::optional<std::string> Name;
    std::optional<std::string> Code;

    FOUNDATION_RECORD(AreaProvinceData, ID, Name, Code)
    bool operator==(const AreaProvinceData&) const = default;
};

}  // namespace quelvo
