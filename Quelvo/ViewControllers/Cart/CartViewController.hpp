#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

namespace quelvo {

// The cart screen. For now an empty screen with the module's header and back arrow.
class CartViewController : public BackNavigationVC {
public:
    CartViewController() = default;
    explicit CartViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}
};

}  // namespace quelvo
