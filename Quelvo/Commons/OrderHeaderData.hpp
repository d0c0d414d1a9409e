/*
 * Holds one order-list tab: its label, whether it is selected, and the status with its orders. A
 * default-made tab has none of the three set.
 */
#pragma once

#include <optional>
#include <string>

#include "Quelvo/Commons/OrderType.hpp"

namespace quelvo {

// One status tab of the order list.
struct OrderHeaderData {
    std::optional<std::string> Name;
    std::optional<bool> isSelected;
    std::optional<OrderType> orderType;

    OrderHeaderData() = default;
    OrderHeaderData(std::optional<std::string> Name, std::optional<bool> isSelected,
                    std::optional<OrderType> orderType)
        : Name(std::move(Name)), isSelected(isSelected), orderType(std::move(orderType)) {}
};

}  // namespace quelvo
