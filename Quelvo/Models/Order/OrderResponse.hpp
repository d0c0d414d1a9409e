#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Order/OrderDetail.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The server's answer to a created order; as a dictionary it is what the host receives to pay.
struct OrderResponse {
    std::optional<std::string> OrderCode;
    std::optional<std::string> Url;
    std::optional<std::vector<OrderDetail>> OrderDetails;
    std::optional<std::string> UserName;
    std::optional<std::string> Phone;
    std::optional<std::string> Message;
    std::optional<::quelvo::Voucher> Voucher;

    FOUNDATION_RECORD(OrderResponse, OrderCode, Url, OrderDetails, UserName, Phone, Message, Voucher)
    bool operator==(const OrderResponse&) const = default;
};

}  // namespace quelvo
