#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

namespace quelvo {

// The order confirmation that the cart's order button pushes. For now an empty screen with the
// module's header and back arrow.
class OrderViewController : public BackNavigationVC {
public:
    OrderViewController();
    explicit OrderViewController(const ui::Coder& coder);
};

}  // namespace quelvo
