#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/ScreenSize.hpp"
#include "Quelvo/Config.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/Quelvo.hpp"
#include "tests/support/StateReset.hpp"

namespace testsupport {

namespace {

// Nobody signed in; an empty cart and no voucher; none of the shop's lists; no picture cached
// (else a test would see no request for it); the host's delegate, callbacks and review screen
// gone; the acceptance-test server; the screen measured again on first use.
const StateReset moduleState(Layer::module, [] {
    quelvo::UserService::shared().removeDataUserService();
    quelvo::CartManager::shared().removeCart();
    quelvo::CartManager::shared().removeCustomerData();
    quelvo::CommonService::shared().resetForTesting();
    quelvo::VoucherService::shared().removeCustomerData();
    quelvo::imageCacheQuelvo().removeAllObjects();

    auto& entry = quelvo::Quelvo::shared();
    entry.setDelegate(nullptr);
    entry.didGoToPayment = nullptr;
    entry.didLogin = nullptr;
    entry.didLogOut = nullptr;
    quelvo::Quelvo::setReviewViewController(nullptr);
    // The instance's text back to "PROD", then the server back to the acceptance-test one: that
    // text chooses nothing until the host assigns it.
    entry.setBuildType("PROD");
    quelvo::Config::sharedInstance().setBuildType(quelvo::BuildType::VRK);

    quelvo::ScreenSize::resetForTesting();
});

}  // namespace

}  // namespace testsupport
