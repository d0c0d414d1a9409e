#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One room offer of a search answer; the price is for one room and one night, in đồng.
struct Room {
    std::optional<std::string> roomType;
    std::optional<std::string> roomKind;
    std::optional<int64_t> roomTypeCode;
    std::optional<int64_t> roomKindCode;
    std::optional<int64_t> adults;
    std::optional<int64_t> availableRoomNum;
    std::optional<double> price;
    std::optional<std::vector<std::string>> image;
    std::optional<std::vector<std::string>> detail;
    std::optional<std::vector<std::string>> policy;
    std::optional<std::string> roomConvinient;

    FOUNDATION_RECORD(Room, roomType, roomKind, roomTypeCode, roomKindCode, adults, availableRoomNum, price, image,
                      detail, policy, roomConvinient)
    bool operator==(const Room&) const = default;

    // The address of the room's first picture: its path, percent-encoded segment by segment, resolved
    // against the hotel's image host as a base URL, so no picture name can change the host or add a
    // query. No picture gives the image host itself; no usable image host gives the empty text.
    std::string pictureURL(const std::optional<std::string>& imageHost) const;
};

}  // namespace quelvo
