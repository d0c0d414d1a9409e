/*
 * Drives the personal tab inside the tab bar container on the host's stack. open() signs in,
 * pushes the container and adds one cart line and an applied voucher, so each test can tell which
 * of these a way out clears. The banner is filled from the session on each selection of the tab,
 * not when the container loads, and its rows push the order list and the address screen. Sign-out
 * asks first, then tells the host once, empties the cart, voucher, cached addresses and vouchers
 * and pops to the host's home without a request; the close cross pops without asking and keeps
 * everything.
 */
#include "PersonalFixture.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Personal/PersonalViewController.hpp"
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace personal_test {
namespace {

using quelvo::CartManager;
using quelvo::CommonService;
using quelvo::PersonalViewController;
using quelvo::TabBarViewController;
using quelvo::UserService;
using quelvo::VoucherService;

class PersonalTab : public PersonalFixture {
protected:
    // The signed-in shop, its home loaded (the customer's addresses and vouchers cached), a cart
    // line and an applied voucher.
    std::shared_ptr<PersonalViewController> open() {
        EXPECT_TRUE(signIn());
        container = std::make_shared<TabBarViewController>();
        push(container);
        // A single cart line, counted later to see whether leaving empties the cart.
        CartManager::shared().addNewCart(std::nullopt, 501, 50101, 2, std::nullopt);
        quelvo::Voucher voucher;
        voucher.Code = "KELVARN50K";
        CartManager::shared().setVoucher(voucher);
        // The personal screen is the container's own child, so its labels can be read before its
        // tab is selected.
        return container->personalViewController();
    }
    std::shared_ptr<TabBarViewController> container;
};

TEST_F(PersonalTab, TheBannerFillsOnEachSelectionOfTheTabAndTheRowsLeadOut) {
    auto personal = open();
    EXPECT_FALSE(personal->labelName()->text());
    EXPECT_FALSE(personal->labelPhone()->text());
    EXPECT_FALSE(personal->imageAvatar()->image()) << "nothing until the tab is first selected";

    tap("Cá nhân");
    EXPECT_EQ(personal->labelName()->text(), "Nguyễn Văn An");
    EXPECT_EQ(personal->labelPhone()->text(), "0901234567");
    // The seeded customer's picture has replaced the placeholder.
    ASSERT_TRUE(personal->imageAvatar()->image());
    // An empty image name means the picture is no named asset, such as the placeholder.
    EXPECT_EQ(driver.imageName(*personal->imageAvatar()), "") << "not the placeholder";
    EXPECT_EQ(personal->imageAvatar()->image()->pixelWidth(), 160) << "the test server's avatar";
    EXPECT_LT(personal->buttonMyOrder()->frame().minY(), personal->buttonAddress()->frame().minY());
    EXPECT_TRUE(driver.isVisible(*personal->buttonLogOut()));

    // Read again on the next selection, from whatever the session holds then.
    auto customer = UserService::shared().getDataUser();
    // Changes the session to a new name and no phone: the labels keep the old values while another
    // tab is selected, and refresh on the next selection of this one.
    customer.FullName = "Nguyễn Văn Ân";
    customer.Phone.reset();
    UserService::shared().setDataUser(customer);
    tap("Đặt hàng");
    EXPECT_EQ(personal->labelName()->text(), "Nguyễn Văn An");
    tap("Cá nhân");
    EXPECT_EQ(personal->labelName()->text(), "Nguyễn Văn Ân");
    EXPECT_FALSE(personal->labelPhone()->text());

    tap("Đơn hàng của bạn");
    EXPECT_TRUE(top<quelvo::MyOrderViewController>());
    navigation->popViewController(false);
    settle();
    tap("Địa chỉ giao hàng");
    EXPECT_TRUE(top<quelvo::AddressViewController>());
}

TEST_F(PersonalTab, SignOutAsksFirstThenTellsTheHostDropsTheCustomersDataAndLeaves) {
    auto personal = open();
    ASSERT_FALSE(CommonService::shared().getAddresses().empty());
    ASSERT_FALSE(VoucherService::shared().getVouchers().empty());
    tap("Cá nhân");

    tap("Đăng xuất");
    EXPECT_TRUE(shows("Bạn có muốn đăng xuất?"));
    // Cancelling closes the prompt and leaves the tab, the cart and the host untouched.
    tap("Trở lại");
    EXPECT_FALSE(shows("Bạn có muốn đăng xuất?"));
    EXPECT_EQ(top<TabBarViewController>(), container);
    EXPECT_EQ(CartManager::shared().getDataCart().size(), 1u);
    EXPECT_TRUE(recorder->events.empty());

    tap("Đăng xuất");
    // Cleared just before confirming, so the empty log at the end covers only sign-out.
    server().clearRequestLog();
    tap("Đồng ý");
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"onLogOut"}));
    EXPECT_TRUE(CartManager::shared().getDataCart().empty());
    EXPECT_FALSE(CartManager::shared().voucherData()) << "the applied voucher goes with the customer";
    EXPECT_TRUE(CommonService::shared().getAddresses().empty());
    EXPECT_TRUE(VoucherService::shared().getVouchers().empty());
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
    // The session stays until the host clears it.
    EXPECT_TRUE(UserService::shared().isLoggedIn);
    EXPECT_EQ(UserService::shared().getDataUser().ID, 101);
    EXPECT_TRUE(server().requestLog().empty()) << "signing out is local to the device";
}

TEST_F(PersonalTab, TheCloseCrossLeavesWithoutAskingAndKeepsTheCart) {
    auto personal = open();
    tap("Cá nhân");
    // The cross is the left button of the container's first navigation item.
    auto cross = personal->firstNavItem()->leftBarButtonItem();
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->image()->name(), "ic_close_white");
    ASSERT_NE(driver.tap(cross), nullptr);
    settle();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
    EXPECT_EQ(CartManager::shared().getDataCart().size(), 1u);
    EXPECT_TRUE(CartManager::shared().voucherData());
    EXPECT_TRUE(recorder->events.empty());
}

}  // namespace
}  // namespace personal_test
