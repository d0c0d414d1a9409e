#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A chip of the home page's category bar; ID -1 is the leading "Phổ biến" made on the device.
struct ProductCategory {
    std::optional<int64_t> ID;
    std::optional<std::string> Name;
    std::optional<bool> isSelected;

    FOUNDATION_RECORD(ProductCategory, ID, Name, isSelected)
    bool operator==(const ProductCategory&) const = default;
};

}  // namespace quelvo
