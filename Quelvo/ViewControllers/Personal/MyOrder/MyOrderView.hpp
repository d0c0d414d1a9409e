#pragma once

#include <vector>

namespace quelvo {

struct OrderData;

// What the order list's presenter tells its screen.
class MyOrderView {
public:
    virtual ~MyOrderView() = default;

    // The customer's orders, whole and in the server's order (possibly none).
    virtual void onReloadMyOrder(const std::vector<OrderData>& with) = 0;
    // The orders could not be fetched; the list shown stays as it is.
    virtual void onReloadMyOrderFailed() = 0;
};

}  // namespace quelvo
