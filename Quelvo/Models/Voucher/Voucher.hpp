#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Quelvo/Commons/RawValue.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A discount offer the server lists for the customer.
struct Voucher {
    std::optional<int64_t> ID;
    std::optional<std::string> Name;
    std::optional<std::string> Code;
    std::optional<std::string> Description;
    std::optional<std::string> BeginDate;
    std::optional<std::string> ExpireDate;
    std::optional<double> Amount;
    std::optional<int64_t> Type;
    std::optional<bool> Android;
    std::optional<bool> IOS;
    std::optional<bool> Web;
    std::optional<double> ProductAmoutMin;
    std::optional<double> ProductAmoutMax;
    std::optional<std::string> ProductCategoryList;
    std::optional<int64_t> Available;
    std::optional<std::string> Terms;
    std::optional<int64_t> Status;
    std::optional<std::string> CreatedAt;
    std::optional<int64_t> CreatedBy;
    std::optional<std::string> ModifiedAt;
    std::optional<int64_t> ModifiedBy;
    std::optional<int64_t> Percent;
    std::optional<int64_t> UseType;
    std::optional<std::string> UseFor;

    FOUNDATION_RECORD(Voucher, ID, Name, Code, Description, BeginDate, ExpireDate, Amount, Type, Android, IOS, Web,
                      ProductAmoutMin, ProductAmoutMax, ProductCategoryList, Available, Terms, Status, CreatedAt,
                      CreatedBy, ModifiedAt, ModifiedBy, Percent, UseType, UseFor)
    bool operator==(const Voucher&) const = default;

    // What the voucher takes off an order of that subtotal: a percentage voucher (UseType 2) that
    // many per cent of it, none without a Percent; any other its fixed Amount. Never below 0 nor
    // above the subtotal, so the amount to pay is never negative.
    double discount(double subtotal) const;
};

// How a voucher's discount applies.
enum class VoucherUseType { amount, precent };

int64_t rawValue(VoucherUseType type);
template <>
std::optional<VoucherUseType> fromRawValue<VoucherUseType>(int64_t raw);

}  // namespace quelvo
