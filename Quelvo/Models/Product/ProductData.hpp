#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One option value: `OptionValue` as offered in a group, `Value` as held by a price combination.
struct Details {
    std::optional<std::string> OptionValue;
    std::optional<std::string> Value;

    FOUNDATION_RECORD(Details, OptionValue, Value)
    bool operator==(const Details&) const = default;
};

// One group of options the customer chooses from.
struct OptionGroups {
    std::optional<int64_t> ID;
    std::optional<std::string> GroupName;
    std::optional<std::vector<::quelvo::Details>> OptionDetails;

    FOUNDATION_RECORD(OptionGroups, ID, GroupName, OptionDetails)
    bool operator==(const OptionGroups&) const = default;
};

// One option combination with its own unit price.
struct Prices {
    std::optional<int64_t> GroupID;
    std::optional<double> Price;
    std::optional<std::vector<::quelvo::Details>> Details;

    FOUNDATION_RECORD(Prices, GroupID, Price, Details)
    bool operator==(const Prices&) const = default;
};

// A product as the server describes it.
struct ProductData {
    std::optional<int64_t> ID;
    std::optional<int64_t> CategoryID;
    std::optional<std::string> CategoryName;
    std::optional<std::string> SKU;
    std::optional<std::string> Name;
    std::optional<std::string> Alias;
    std::optional<std::string> Thumbnail;
    std::optional<int64_t> InStock;
    std::optional<int64_t> PriceStatus;
    std::optional<double> Price;
    std::optional<int64_t> Status;
    std::optional<bool> IsLove;
    std::optional<std::string> Note;
    std::optional<std::string> Summary;
    std::optional<std::string> Description;
    std::optional<std::vector<::quelvo::OptionGroups>> OptionGroups;
    std::optional<std::vector<::quelvo::Prices>> Prices;

    FOUNDATION_RECORD(ProductData, ID, CategoryID, CategoryName, SKU, Name, Alias, Thumbnail, InStock, PriceStatus,
                      Price, Status, IsLove, Note, Summary, Description, OptionGroups, Prices)
    bool operator==(const ProductData&) const = default;

    // The combination the chosen option text selects (empty text: nothing chosen).
    std::optional<int64_t> getGroupID(const std::string& with) const;
    // The unit price of that combination; 0 when there is none.
    double price(const std::string& with) const;
    // The unit price before any option is chosen: the first combination's.
    double price() const;
};

// A product without options is priced by its first combination, whatever was chosen. A missing
// group list counts as an empty one, so the product screen and the cart line agree on the price.
bool hasNoOptions(const std::optional<std::vector<OptionGroups>>& groups);

// The first combination whose GroupID equals the given one (absent equals absent), or nothing.
const Prices* firstPrices(const std::vector<Prices>& prices, const std::optional<int64_t>& groupID);

}  // namespace quelvo
