/*
 * Clears the customer from this device. The host delegate is told first, before anything is
 * cleared, and then the cart and each service's customer caches are emptied in turn.
 */
#include "Quelvo/Models/Authenticate/SignOut.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"

namespace quelvo {

void signOutOnDevice() {
    if (auto delegate = Quelvo::shared().delegate()) delegate->onLogOut();
    CartManager::shared().removeCart();
    CommonService::shared().removeCustomerData();
    VoucherService::shared().removeCustomerData();
    CartManager::shared().removeCustomerData();
}

}  // namespace quelvo
