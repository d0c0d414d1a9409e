/*
 * Prices a cart line from the price table copied into it. The entry is chosen by the line's
 * GroupID unless the product has no option groups. Without a table every text form is "0đ" and
 * every number is 0.
 */
#include "Quelvo/Models/Product/CartData.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"

namespace quelvo {

double CartData::priceDouble() const {
    if (!Prices) return 0;
    // With no options the first entry is used whatever GroupID holds. For example, Prices
    // [{GroupID 7, Price 30000}] with no GroupID gives 30000.
    if (hasNoOptions(OptionGroups)) return Prices->empty() ? 0 : Prices->front().Price.value_or(0);
    const auto* entry = firstPrices(*Prices, GroupID);
    return entry ? entry->Price.value_or(0) : 0;
}

std::string CartData::price() const { return Prices ? formatMoney(priceDouble()) : "0đ"; }

double CartData::totalPriceDouble() const { return priceDouble() * static_cast<double>(Quantity.value_or(0)); }

std::string CartData::totalPrice() const { return Prices ? formatMoney(totalPriceDouble()) : "0đ"; }

std::string CartData::totalPrice(int64_t with) const {
    return Prices ? formatMoney(priceDouble() * static_cast<double>(with)) : "0đ";
}

std::string CartData::groupName() const {
    if (!Prices) return "";
    const auto* entry = firstPrices(*Prices, GroupID);
    if (!entry || !entry->Details || entry->Details->empty()) return "";
    return entry->Details->front().Value.value_or("");
}

}  // namespace quelvo
