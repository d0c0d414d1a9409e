#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

// How an order is paid. The raw values and the server's codes are two different numberings.
enum class PaymentType : int {
    gateWayTorvane = 0,  // the bank's payment gateway
    pickup = 1,          // cash on delivery
    billTorvane = 2,     // Open Banking
};

int rawValue(PaymentType type);
template <>
std::optional<PaymentType> fromRawValue<PaymentType>(int64_t raw);

// The server's code for the method, as an order carries it.
int paymentMethod(PaymentType type);
// The method's name as the order history shows it; the payment-method list has titles of its own
// (`paymentType(type).title`).
std::string title(PaymentType type);

}  // namespace quelvo
