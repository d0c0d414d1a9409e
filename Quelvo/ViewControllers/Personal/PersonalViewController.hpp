#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

class PersonalButtonView;

// The personal tab: the signed-in customer on a banner (avatar, name, phone), the rows to the
// customer's orders and delivery addresses, and sign-out. It never navigates itself: every way out
// is one of the three callbacks its owner (the tab container) sets. The header's left button is a
// close cross that leaves the module.
class PersonalViewController : public BackNavigationVC {
public:
    PersonalViewController();
    explicit PersonalViewController(const ui::Coder& coder);
    ~PersonalViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::ImageView>& imageAvatar();
    virtual const std::shared_ptr<ui::Label>& labelName();
    virtual const std::shared_ptr<ui::Label>& labelPhone();
    virtual const std::shared_ptr<PersonalButtonView>& buttonAddress();
    virtual const std::shared_ptr<PersonalButtonView>& buttonMyOrder();
    virtual const std::shared_ptr<ui::Button>& buttonLogOut();

    std::function<void()> didGoToAddress;
    std::function<void()> didGoToMyOrder;
    std::function<void()> didTapBack;

    // Shows the session's customer, on a later turn of the main loop. The container calls it on
    // every selection of the tab; until the first one the banner stays empty.
    virtual void setupData();

    void viewDidLoad() override;
    // The white close cross "ic_close_white" instead of the back arrow.
    void setUpLeftBarButton() override;
    // Asks the container to leave the module; the tab pops nothing itself.
    void backAction() override;

private:
    void setupUI();
    void didTapAddress();
    void didTapMyOrder();
    // Asks first; a confirmed sign-out tells the host, drops the cart lines and the customer's
    // caches, and leaves the module.
    void didTapLogout();

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ImageView> imageAvatar_;
    std::shared_ptr<ui::Label> labelName_;
    std::shared_ptr<ui::Label> labelPhone_;
    std::shared_ptr<PersonalButtonView> buttonAddress_;
    std::shared_ptr<PersonalButtonView> buttonMyOrder_;
    std::shared_ptr<ui::Button> buttonLogOut_;
};

}  // namespace quelvo
