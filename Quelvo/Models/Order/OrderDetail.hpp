#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One line of an order. Lines the checkout builds carry no Thumbnail, Price or ProductName;
// the server fills them in the orders it lists.
struct OrderDetail {
    std::optional<int64_t> ProductID;
    std::optional<int64_t> GroupID;
    std::optional<std::string> SKU;
    std::optional<int64_t> Quantity;
    std::optional<std::string> Note;
    std::optional<std::string> Thumbnail;
    std::optional<double> Price;
    std::optional<std::string> ProductName;

    FOUNDATION_RECORD(OrderDetail, ProductID, GroupID, SKU, Quantity, Note, Thumbnail, Price, ProductName)
    bool operator==(const OrderDetail&) const = default;
};

}  // namespace quelvo
