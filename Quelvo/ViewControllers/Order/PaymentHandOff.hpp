#pragma once

namespace ui {
class NavigationController;
}

namespace quelvo {

struct OrderResponse;

// An order paid by Open Banking goes to the host: the host must have given the module its review
// screen and must be listening for the module's events, else nothing is handed over.
bool canHandOverForPayment();

// The host hears of the order to pay, then its review screen shows on this stack: pushed
// (animated), or popped back to (animated) when it is already on the stack, as when the host
// opened the order list from it, since a screen is never on a stack twice. Nothing at all when
// canHandOverForPayment() is false.
void handOverForPayment(const OrderResponse& order, ui::NavigationController& navigation);

}  // namespace quelvo
