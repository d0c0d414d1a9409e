/*
 * Finds which price entry an option text selects and prices it, and defines helpers that cart
 * lines share. A product with no option groups resolves to its first entry. Otherwise the first
 * entry holding a Details value canonically equal to the text wins.
 */
#include "Quelvo/Models/Product/ProductData.hpp"

#include "platform/foundation/RecordCoding.hpp"
#include "platform/foundation/UnicodeText.hpp"

namespace quelvo {

bool hasNoOptions(const std::optional<std::vector<OptionGroups>>& groups) { return !groups || groups->empty(); }

// Linear scan that returns a pointer into the given vector, valid only while that vector is
// unchanged.
const Prices* firstPrices(const std::vector<Prices>& prices, const std::optional<int64_t>& groupID) {
    for (const auto& entry : prices)
        if (entry.GroupID == groupID) return &entry;
    return nullptr;
}

std::optional<int64_t> ProductData::getGroupID(const std::string& with) const {
    if (!Prices) return std::nullopt;
    if (hasNoOptions(OptionGroups)) {
        if (Prices->empty()) return std::nullopt;
        return Prices->front().GroupID;
    }
    for (const auto& entry : *Prices) {
        if (!entry.Details) continue;
        for (const auto& detail : *entry.Details)
            if (detail.Value && foundation::canonicallyEquivalent(*detail.Value, with)) return entry.GroupID;
    }
    return std::nullopt;
}

double ProductData::price(const std::string& with) const {
    if (!Prices) return 0;
    // Unmatched text gives no GroupID, which selects the first entry whose GroupID is also absent,
    // if there is one.
    const auto* entry = firstPrices(*Prices, getGroupID(with));
    return entry ? entry->Price.value_or(0) : 0;
}

double ProductData::price() const {
    if (!Prices || Prices->empty()) return 0;
    return Prices->front().Price.value_or(0);
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::Details>;
template struct foundation::RecordCoding<quelvo::OptionGroups>;
template struct foundation::RecordCoding<quelvo::Prices>;
template struct foundation::RecordCoding<quelvo::ProductData>;
