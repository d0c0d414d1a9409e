#include "Quelvo/Models/Order/OrderData.hpp"

#include <limits>

#include "Quelvo/Extensions/Double+Format.hpp"

namespace quelvo {

int64_t OrderData::totalQuantity() const {
    if (!OrderDetails) return 0;
    int64_t total = 0;
    for (const auto& line : *OrderDetails) {
        const int64_t quantity = line.Quantity.value_or(0);
        if (__builtin_add_overflow(total, quantity, &total))
            total = quantity > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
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

}  // namespace quelvo
