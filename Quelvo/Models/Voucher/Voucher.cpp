/*
 * Maps a voucher's use type to and from its server number (1 amount, 2 precent) and works out how
 * much a voucher takes off a subtotal. The explicit instantiation at the end builds the record
 * coding for Voucher in this unit.
 */
#include "Quelvo/Models/Voucher/Voucher.hpp"

#include <algorithm>

#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

int64_t rawValue(VoucherUseType type) { return type == VoucherUseType::amount ? 1 : 2; }

template <>
std::optional<VoucherUseType> fromRawValue<VoucherUseType>(int64_t raw) {
    switch (raw) {
    case 1: return VoucherUseType::amount;
    case 2: return VoucherUseType::precent;
    default: return std::nullopt;
    }
}

double Voucher::discount(double subtotal) const {
    const double ceiling = std::max(subtotal, 0.0);
    // A missing or unknown UseType reads as raw 0, which maps to no type, so the fixed Amount
    // applies.
    const bool percentage = fromRawValue<VoucherUseType>(UseType.value_or(0)) == VoucherUseType::precent;
    const double taken = percentage ? subtotal * static_cast<double>(Percent.value_or(0)) / 100 : Amount.value_or(0);
    // Examples: subtotal 200000 at Percent 10 gives 20000; Amount 50000 on subtotal 30000 is cut
    // to 30000; a negative subtotal gives 0.
    return std::clamp(taken, 0.0, ceiling);
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::Voucher>;
