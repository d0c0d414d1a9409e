#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

namespace quelvo {

// The customer's orders by status. For now an empty screen with the module's header and back arrow.
class MyOrderViewController : public BackNavigationVC {
public:
    MyOrderViewController() = default;
    explicit MyOrderViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}
};

}  // namespace quelvo
