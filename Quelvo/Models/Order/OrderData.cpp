/*
 * Derives an order's totals and its buy-again product from its lines, and instantiates the record
 * coding for the order and line types. With no lines it gives zero totals, "0đ" and no product,
 * and an absent quantity or price counts as 0.
 */
#include "Quelvo/Models/Order/OrderData.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Int+Saturating.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

int64_t OrderData::totalQuantity() const {
    if (!OrderDetails) return 0;
    int64_t total = 0;
    for (const auto& line : *OrderDetails) total = saturatingAdd(total, line.Quantity.value_or(0));
    return total;
}

double OrderData::totalPriceDouble() const {
    if (!OrderDetails) return 0.0;
    double total = 0.0;
    for (const auto& line : *OrderDetails)
        total += static_cast<double>(line.Quantity.value_or(0)) * line.Price.value_or(0.0);
    return total;
}

std::string OrderData::totalPrice() const {
    if (!OrderDetails) return "0đ";
    return formatMoney(totalPriceDouble());
}

std::optional<int64_t> OrderData::reBuyProductID() const {
    if (OrderDetails)
        for (const auto& line : *OrderDetails)
            if (line.ProductID) return line.ProductID;
    return std::nullopt;
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::OrderData>;
template struct foundation::RecordCoding<quelvo::OrderDetail>;
