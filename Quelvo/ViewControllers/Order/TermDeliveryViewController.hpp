#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"

namespace quelvo {

// The delivery policy. For now only the screen with its title; the policy text comes with checkout.
class TermDeliveryViewController : public BackNavigationVC {
public:
    TermDeliveryViewController() = default;
    explicit TermDeliveryViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

    void viewDidLoad() override {
        BackNavigationVC::viewDidLoad();
        headerView()->setTitle("Chính sách vận chuyển");
    }
};

}  // namespace quelvo
