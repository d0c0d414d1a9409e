#pragma once

#include <vector>

#include "Quelvo/Models/Voucher/Voucher.hpp"

namespace quelvo {

// The vouchers this module may offer: those meant for every channel or for the bank's own.
class VoucherService {
public:
    static VoucherService& shared();
    // The one list: a copy would miss the next fetch.
    VoucherService(const VoucherService&) = delete;
    VoucherService& operator=(const VoucherService&) = delete;

    std::vector<Voucher> vouchers;

    // Keeps the vouchers whose UseFor is "ALL" in any letter case, or exactly "VRK", in list order.
    void setDataVouchers(const std::vector<Voucher>& with);
    std::vector<Voucher> getVouchers() const;

    // Forgets the signed-in customer's vouchers; sign-out and an expired session call it.
    void removeCustomerData();

private:
    VoucherService() = default;
};

}  // namespace quelvo
