#include "Quelvo/Models/Voucher/Voucher.hpp"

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

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::Voucher>;
