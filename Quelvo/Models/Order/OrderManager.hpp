#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/Models/Order/OrderDetail.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"

namespace quelvo {

// The order requests: create, list and cancel. Each completion (when given) runs once, on the main
// queue, with a flag that is always set and a value; error texts go to the log only.
class OrderService {
public:
    OrderService() = delete;

    using OrderCompletion = std::function<void(std::optional<bool>, std::optional<OrderResponse>)>;
    using OrdersCompletion = std::function<void(std::optional<bool>, std::optional<std::vector<OrderData>>)>;
    using TextCompletion = std::function<void(std::optional<bool>, std::optional<std::string>)>;

    // On failure the value is what the server's answer decoded to (a 400 body), or nothing. An
    // order that cannot be written as JSON is not sent at all: (false, nothing).
    static void requestOrder(const OrderData& with, OrderCompletion completion);
    // On failure: (false, an empty list).
    static void requestGetYourOrder(int64_t with, OrdersCompletion completion);
    // On failure: (false, empty text).
    static void requestDeleteYourOrder(const std::string& with, TextCompletion completion);
};

}  // namespace quelvo
