#pragma once

#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

namespace quelvo {

// The sign-in screen. For now an empty screen with the module's header.
class LoginViewController : public AppNavigationVC {
public:
    LoginViewController() = default;
    explicit LoginViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}
};

}  // namespace quelvo
