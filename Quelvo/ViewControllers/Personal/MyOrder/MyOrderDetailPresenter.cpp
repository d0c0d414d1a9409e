/*
 * Sends one cancellation request per call and routes its answer to the screen.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailPresenter.hpp"

#include "Quelvo/Models/Order/OrderManager.hpp"
#include "platform/dispatch/MainLoop.hpp"

namespace quelvo {

void MyOrderDetailPresenter::deleteYourOrder(const std::string& with) {
    auto answer = [self = shared_from_this()](std::optional<bool> ok, std::optional<std::string> text) {
        auto view = self->view();
        if (!view) return;
        // Only an explicit true is success; a missing flag counts as failure.
        if (ok == true)
            view->onDeleteMyOrderSuccess(text);
        else
            view->onDeleteMyOrderFailed(text);
    };
    if (with.empty()) {
        // Posted to the main loop so this failure, too, arrives on a later turn.
        dispatch::main().async([answer] { answer(false, std::string()); });
        return;
    }
    OrderService::requestDeleteYourOrder(with, answer);
}

}  // namespace quelvo
