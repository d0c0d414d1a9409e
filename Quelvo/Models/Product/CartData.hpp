#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Product/ProductData.hpp"

namespace quelvo {

// One line of the cart: the product as it was when first added, the chosen combination, the
// quantity and the customer's note. It lives in memory only and is never sent or stored.
struct CartData {
    std::optional<int64_t> ID;
    std::optional<int64_t> CategoryID;
    std::optional<std::string> CategoryName;
    std::optional<std::string> Name;
    std::optional<std::string> Alias;
    std::optional<std::string> Thumbnail;
    std::optional<int64_t> InStock;
    std::optional<int64_t> PriceStatus;
    std::optional<int64_t> Status;
    std::optional<bool> IsLove;
    std::optional<std::string> Description;
    std::optional<std::vector<::quelvo::OptionGroups>> OptionGroups;
    std::optional<std::vector<::quelvo::Prices>> Prices;
    std::optional<int64_t> ProductID;
    std::optional<int64_t> GroupID;
    std::optional<std::string> SKU;
    std::optional<int64_t> Quantity;
    std::optional<std::string> Note;

    bool operator==(const CartData&) const = default;

    // The unit price of the chosen combination, from the line's own price table.
    double priceDouble() const;
    std::string price() const;
    // Unit price × Quantity (absent counts as 0).
    double totalPriceDouble() const;
    std::string totalPrice() const;
    // Unit price × the given quantity, for a stepper that has not written its count back yet.
    std::string totalPrice(int64_t with) const;
    // The first option value of the chosen combination; empty when there is none.
    std::string groupName() const;
};

}  // namespace quelvo
