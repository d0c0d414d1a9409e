/*
 * Asks the order service for a customer's orders and passes the answer to the list screen while it
 * exists.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderPresenter.hpp"

#include "Quelvo/Models/Order/OrderManager.hpp"

namespace quelvo {

void MyOrderPresenter::getYourOrder(int64_t with) {
    const uint64_t number = ++sent_;
    OrderService::requestGetYourOrder(
        with, [self = shared_from_this(), number](std::optional<bool> ok, std::optional<std::vector<OrderData>> orders) {
            if (number < self->shown_) return;
            auto view = self->view();
            if (!view) return;
            // A failure leaves shown_ as it is, so a still-pending earlier request can still show
            // its list.
            if (ok == true && orders) {
                self->shown_ = number;
                view->onReloadMyOrder(*orders);
            } else {
                view->onReloadMyOrderFailed();
            }
        });
}

}  // namespace quelvo
