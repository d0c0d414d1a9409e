#pragma once

#include <optional>
#include <string>

namespace quelvo {

struct OrderResponse;

// What the order screen hears from its presenter.
class OrderView {
public:
    virtual ~OrderView() = default;

    // The order was not sent or not accepted: the server's message, or none.
    virtual void onCheckCreateOrderFail(const std::optional<std::string>& with) = 0;
    // The server took the order; a result carrying a Message still comes this way.
    virtual void onCheckCreateOrderSuccess(const OrderResponse& with) = 0;
    // The server made the chosen address the default (the cache already follows).
    virtual void onCheckSetIsDefaultSuccess() = 0;
};

}  // namespace quelvo
