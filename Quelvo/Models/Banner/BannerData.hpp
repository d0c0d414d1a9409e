/*
 * Holds one banner, with every field optional. LinkTo and ImageUrl are plain texts, the dates are
 * kept as text, and Status is a bare number. FOUNDATION_RECORD names all ten fields for coding,
 * and equality compares them all.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A promotion banner: an image and the web page it leads to.
struct BannerData {
    std::optional<int64_t> ID;
    std::optional<int64_t> PositionID;
    std::optional<std::string> Name;
    std::optional<std::string> LinkTo;
    std::optional<std::string> ImageUrl;
    std::optional<int64_t> Status;
    std::optional<std::string> CreatedAt;
    std::optional<int64_t> CreatedBy;
    std::optional<std::string> ModifiedAt;
    std::optional<int64_t> ModifiedBy;

    FOUNDATION_RECORD(BannerData, ID, PositionID, Name, LinkTo, ImageUrl, Status, CreatedAt, CreatedBy, ModifiedAt,
                      ModifiedBy)
    bool operator==(const BannerData&) const = default;
};

}  // namespace quelvo
