#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The customer's VAT invoice details.
struct VatInfor {
    std::optional<int64_t> ID{};
    std::optional<std::string> OrderCode{};
    std::optional<int64_t> UserID{};
    std::optional<std::string> CompanyName{};
    std::optional<std::string> TaxCode{};
    std::optional<std::string> Email{};
    std::optional<std::string> Address{};
    std::optional<std::string> CreatedAt{};

    FOUNDATION_RECORD(VatInfor, ID, OrderCode, UserID, CompanyName, TaxCode, Email, Address, CreatedAt)

    bool operator==(const VatInfor&) const = default;

    // Sends the company's details; on success they are also kept in the signed-in customer's
    // record. The completion runs once, on the main queue, with a flag and a text.
    static void requestEditVat(const std::string& with, const std::string& taxNumber, const std::string& email,
                               const std::string& address,
                               std::function<void(std::optional<bool>, std::optional<std::string>)> completion);
};

}  // namespace quelvo
