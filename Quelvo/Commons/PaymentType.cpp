/*
 * Converts a payment method between its raw value, the server's code and the title shown in order
 * history.
 */
#include "Quelvo/Commons/PaymentType.hpp"

namespace quelvo {

int rawValue(PaymentType type) { return static_cast<int>(type); }

template <>
std::optional<PaymentType> fromRawValue<PaymentType>(int64_t raw) {
    // Only 0, 1 and 2 come back as methods; any other number, negative or large, gives nothing.
    switch (raw) {
        case 0: return PaymentType::gateWayTorvane;
        case 1: return PaymentType::pickup;
        case 2: return PaymentType::billTorvane;
        default: return std::nullopt;
    }
}

int paymentMethod(PaymentType type) {
    switch (type) {
        // The numberings differ: the gateway has raw value 0 but server code 2.
        case PaymentType::gateWayTorvane: return 2;
        case PaymentType::pickup: return 1;
        case PaymentType::billTorvane: return 3;
    }
    return 0;
}

std::string title(PaymentType type) {
    switch (type) {
        case PaymentType::gateWayTorvane: return "Thanh toán qua Torvane Bank";
        case PaymentType::pickup: return "Nhận theo địa chỉ";
        case PaymentType::billTorvane: return "Thanh toán qua Open Banking";
    }
    return "";
}

}  // namespace quelvo
