#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <functional>

namespace quelvo {

// The personal tab. It never navigates itself: the tab container sets these callbacks. For now an
// empty screen with the module's header and back arrow.
class PersonalViewController : public BackNavigationVC {
public:
    PersonalViewController() = default;
    explicit PersonalViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

    std::function<void()> didGoToAddress;
    std::function<void()> didGoToMyOrder;
    std::function<void()> didTapBack;

    // Refreshes the shown customer from the session.
    virtual void setupData() {}

    // The tab has no navigation of its own: its back arrow asks the container instead of popping.
    void backAction() override {
        if (auto back = didTapBack) back();
    }
};

}  // namespace quelvo
