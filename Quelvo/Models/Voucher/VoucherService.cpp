/*
 * Holds the process-wide voucher list. setDataVouchers replaces it with the filtered fetch,
 * getVouchers hands out a copy, and removeCustomerData empties it.
 */
#include "Quelvo/Models/Voucher/VoucherService.hpp"

#include "platform/foundation/UnicodeText.hpp"

namespace quelvo {

VoucherService& VoucherService::shared() {
    static VoucherService instance;
    return instance;
}

void VoucherService::setDataVouchers(const std::vector<Voucher>& with) {
    std::vector<Voucher> kept;
    for (const auto& voucher : with) {
        // A voucher without UseFor is always dropped.
        if (!voucher.UseFor) continue;
        // Only "ALL" ignores letter case; "vrk" does not pass.
        if (foundation::uppercased(*voucher.UseFor) == "ALL" || *voucher.UseFor == "VRK") kept.push_back(voucher);
    }
    vouchers = std::move(kept);
}

std::vector<Voucher> VoucherService::getVouchers() const { return vouchers; }

void VoucherService::removeCustomerData() { vouchers.clear(); }

}  // namespace quelvo
