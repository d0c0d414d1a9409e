#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

namespace quelvo {

// The delivery-address list. For now an empty screen with the module's header and back arrow.
class AddressViewController : public BackNavigationVC {
public:
    AddressViewController() = default;
    explicit AddressViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}
};

}  // namespace quelvo
