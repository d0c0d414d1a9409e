/*
 * Hands an order paid by Open Banking over to the host app. The host is told about the order
 * first, and only then is its review screen shown on the caller's navigation stack.
 */
#include "Quelvo/ViewControllers/Order/PaymentHandOff.hpp"

#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "platform/ui/NavigationController.hpp"

#include <algorithm>

namespace quelvo {

bool canHandOverForPayment() { return Quelvo::reviewViewController() && Quelvo::shared().delegate(); }

void handOverForPayment(const OrderResponse& order, ui::NavigationController& navigation) {
    auto review = Quelvo::reviewViewController();
    auto delegate = Quelvo::shared().delegate();
    if (!review || !delegate) return;
    // When a didGoToPayment callback is set, it receives the order and the delegate hears nothing.
    // The two are never both called.
    if (auto goToPayment = Quelvo::shared().didGoToPayment)
        goToPayment(order);
    else
        delegate->onGoToPayment(convertObjectToDictionary(order));
    const auto stack = navigation.viewControllers();
    if (std::find(stack.begin(), stack.end(), review) != stack.end())
        navigation.popToViewController(review, true);
    else
        navigation.pushViewController(review, true);
}

}  // namespace quelvo
