#pragma once

#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

namespace quelvo {

// The product search, or the best-seller list when made with isTopSale. For now an empty screen
// with the module's header.
class HomeSearchViewController : public AppNavigationVC {
public:
    explicit HomeSearchViewController(bool isTopSale) : isTopSale_(isTopSale) {}
    explicit HomeSearchViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    bool isTopSale() const { return isTopSale_; }

private:
    bool isTopSale_ = false;
};

}  // namespace quelvo
