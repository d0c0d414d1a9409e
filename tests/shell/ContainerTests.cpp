/*
 * Checks the tab container as the module's shell: how it loads, lays out, switches tabs, shows the
 * cart badge, and turns its tab screens' callbacks into pushes on the navigation stack. The
 * logging subclasses share one log vector, so a test can read the order in which the container and
 * its two tab screens loaded and how often the personal tab refreshed. The fixture's open() pushes
 * a container, lets the event loop settle and empties the log, so each test starts from a loaded
 * container with no entries. Tests then act through the driver or the callbacks, settle again, and
 * compare the navigation stack, visibility and the weak references of released screens.
 */
#include "ShellFixture.hpp"

#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Personal/PersonalViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/Views/TabbarButtonView.hpp"
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using quelvo::TabBarViewController;
using quelvo::TabbarCategory;
using Log = std::vector<std::string>;

// Logs "home" before running the base load, so its entry comes ahead of anything the base load
// itself triggers.
class LoggingHome : public quelvo::HomeViewController {
public:
    explicit LoggingHome(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void viewDidLoad() override {
        log->push_back("home");
        HomeViewController::viewDidLoad();
    }
    std::shared_ptr<Log> log;
};

class LoggingPersonal : public quelvo::PersonalViewController {
public:
    explicit LoggingPersonal(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void viewDidLoad() override {
        log->push_back("personal");
        PersonalViewController::viewDidLoad();
    }
    // Replaces the base refresh with a log entry alone, so a test can count refreshes while the
    // base's own refresh work never runs.
    void setupData() override { log->push_back("personal.setupData"); }
    std::shared_ptr<Log> log;
};

class LoggingContainer : public TabBarViewController {
public:
    // Base classes are built before members, so both tab screens get copies of the log before the
    // parameter is moved into this object's field.
    explicit LoggingContainer(std::shared_ptr<Log> log)
        : TabBarViewController(std::make_shared<LoggingHome>(log), std::make_shared<LoggingPersonal>(log)),
          log(std::move(log)) {}
    void viewDidLoad() override {
        log->push_back("container");
        TabBarViewController::viewDidLoad();
    }
    std::shared_ptr<Log> log;
};

// True when the screen's dynamic type is T or derives from it, and false for a null screen; it
// serves as the pushed check for cases that need only the type.
template <typename T>
bool isA(const std::shared_ptr<ui::ViewController>& screen) {
    return std::dynamic_pointer_cast<T>(screen) != nullptr;
}

class Container : public ShellFixture {
protected:
    std::shared_ptr<LoggingContainer> open() {
        auto container = std::make_shared<LoggingContainer>(log);
        push(container);
        // The home page's rows come with the layout that ends the first settle; their pictures then load.
        settle();
        // Drops the load entries so tests read only what happens after opening; the tab test
        // expects exactly two refresh entries.
        log->clear();
        return container;
    }
    // The container's cart badge is the label in the home tab's search header.
    std::shared_ptr<ui::Label> badge(TabBarViewController& container) {
        return container.homeViewController()->searchHeaderView()->labelBadgeNumber();
    }

    // gtest builds a new fixture for each test, so every test starts with an empty log.
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(Container, LoadsItselfThenHomeThenPersonalAndShowsHomeWithTheCartBadge) {
    // The cart line is added before the container exists, so the badge of 2 has to come from the
    // cart state read while loading.
    quelvo::CartManager::shared().addNewCart(std::nullopt, 1, 1, 2, std::nullopt);
    auto container = std::make_shared<LoggingContainer>(log);
    push(container);
    // The container's own load runs first and the tab screens follow, home before personal.
    EXPECT_EQ(*log, (Log{"container", "home", "personal"}));
    EXPECT_EQ(container->tabSelected(), TabbarCategory::home);
    EXPECT_TRUE(driver.isVisible(*container->homeViewController()->view()));
    EXPECT_FALSE(driver.isVisible(*container->personalViewController()->view()));
    EXPECT_EQ(container->homeViewController()->view()->frame(), (ui::Rect{0, 0, 375, 742}));
    // The bar's 90 points start at 722 and reach 812, so it overlaps the bottom 20 points of the
    // home view, which ends at 742.
    EXPECT_EQ(container->tabbarButtonView()->frame(), (ui::Rect{0, 722, 375, 90}));
    EXPECT_EQ(container->homeViewController()->searchHeaderView()->badgeNumber(), 2);
    EXPECT_EQ(badge(*container)->text(), "2");
}

TEST_F(Container, TabsSwitchByTheBarAndThePersonalTabRefreshesEachTime) {
    auto container = open();
    for (int round = 0; round < 2; ++round) {
        // A null result from the tap ends the test here, since the checks after it need the tap to
        // have happened.
        ASSERT_NE(driver.tap("Cá nhân"), nullptr);
        EXPECT_EQ(container->tabSelected(), TabbarCategory::personal);
        EXPECT_TRUE(driver.isVisible(*container->personalViewController()->view()));
        EXPECT_FALSE(driver.isVisible(*container->homeViewController()->view()));
    }
    // Tapping the already selected personal tab still refreshes it: two taps give two entries.
    EXPECT_EQ(*log, (Log{"personal.setupData", "personal.setupData"}));
    ASSERT_NE(driver.tap("Đặt hàng"), nullptr);
    EXPECT_EQ(container->tabSelected(), TabbarCategory::home);
    EXPECT_TRUE(driver.isVisible(*container->homeViewController()->view()));
    // Going back to home adds no entry, so home's load is not repeated when it is selected again.
    EXPECT_EQ(log->size(), 2u) << "home is not reloaded";
}

TEST_F(Container, TheBadgeFollowsTheCartWhenAPushedScreenIsPopped) {
    auto container = open();
    EXPECT_TRUE(badge(*container)->isHidden()) << "an empty cart";
    container->homeViewController()->didGoToCart();
    settle();
    ASSERT_TRUE(top<quelvo::CartViewController>());
    // Lines are added while the cart screen covers the container; from an empty cart, 3 and 120
    // make the badge read 123 once the container shows again.
    quelvo::CartManager::shared().addNewCart(std::nullopt, 7, 1, 3, std::nullopt);
    quelvo::CartManager::shared().addNewCart(std::nullopt, 8, 1, 120, std::nullopt);
    // Taps the cart screen's left bar button, which pops it.
    ASSERT_NE(driver.tap(top<quelvo::CartViewController>()->firstNavItem()->leftBarButtonItem()), nullptr);
    settle();
    EXPECT_EQ(navigation->topViewController(), container);
    EXPECT_FALSE(badge(*container)->isHidden());
    EXPECT_EQ(badge(*container)->text(), "123");
}

TEST_F(Container, EachCallbackPushesItsScreenOnALaterTurn) {
    struct Case {
        const char* name;
        std::function<void(TabBarViewController&)> raise;
        std::function<bool(const std::shared_ptr<ui::ViewController>&)> pushed;
    };
    // Each case names a callback, raises it on a fresh container and says how to recognise the
    // screen it should push.
    const Case cases[] = {
        {"product detail",
         [](TabBarViewController& c) {
             quelvo::ProductData product;
             // The ID and the name must both reach the pushed detail screen, as the check below
             // reads both back.
             product.ID = 7;
             product.Name = "Áo thun";
             c.homeViewController()->didGoToHomeDetail(product);
         },
         [](const std::shared_ptr<ui::ViewController>& screen) {
             auto detail = std::dynamic_pointer_cast<quelvo::HomeDetailViewController>(screen);
             return detail && detail->productID() == 7 && detail->productData()->Name == "Áo thun";
         }},
        {"cart", [](TabBarViewController& c) { c.homeViewController()->didGoToCart(); },
         isA<quelvo::CartViewController>},
        {"best sellers", [](TabBarViewController& c) { c.homeViewController()->didGoToHomeSearch(true); },
         [](const std::shared_ptr<ui::ViewController>& screen) {
             auto search = std::dynamic_pointer_cast<quelvo::HomeSearchViewController>(screen);
             // Passing true to the search callback opens the search screen in its best seller
             // mode.
             return search && search->isTopSale();
         }},
        {"web page",
         [](TabBarViewController& c) { c.homeViewController()->didGoToWebView("https://quelvo.example/khuyen-mai"); },
         isA<quelvo::WebViewController>},
        {"my orders", [](TabBarViewController& c) { c.personalViewController()->didGoToMyOrder(); },
         isA<quelvo::MyOrderViewController>},
        {"addresses", [](TabBarViewController& c) { c.personalViewController()->didGoToAddress(); },
         isA<quelvo::AddressViewController>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container per case, since the previous case popped back to the host root.
        auto container = open();
        c.raise(*container);
        // The push is deferred to the event loop, so until the settle the container is still on
        // top.
        EXPECT_EQ(navigation->topViewController(), container) << "not in the same turn";
        settle();
        EXPECT_TRUE(c.pushed(navigation->topViewController()));
        // Without animation the pop is done before the next case opens a container.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(Container, MissingArgumentsDoNothing) {
    auto container = open();
    // Missing arguments must not even schedule work, which the pending work check proves before
    // any settle.
    container->homeViewController()->didGoToHomeSearch(std::nullopt);
    container->homeViewController()->didGoToWebView(std::nullopt);
    EXPECT_FALSE(loop().hasPendingWork());
    settle();
    EXPECT_EQ(navigation->topViewController(), container);
}

TEST_F(Container, LeavingPopsTheContainerAndSignInReplacesIt) {
    // Both ways out, home's pop callback and personal's back callback, must leave only the host
    // screen on the stack.
    for (auto leave : std::vector<std::function<void(TabBarViewController&)>>{
             [](TabBarViewController& c) { c.homeViewController()->didPopView(); },
             [](TabBarViewController& c) { c.personalViewController()->didTapBack(); },
         }) {
        auto container = open();
        leave(*container);
        settle();
        EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
    }

    auto container = open();
    // Sign-in takes the container's place: the stack holds the host and the login screen, and the
    // container has no parent.
    container->homeViewController()->didGotoLogin();
    settle();
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_TRUE(top<quelvo::LoginViewController>());
    EXPECT_EQ(container->parent(), nullptr);
    // Popping the login screen lands on the host, not on the removed container.
    navigation->popViewController(true);
    settle();
    EXPECT_EQ(navigation->topViewController(), hostHome) << "going back skips the signed-out container";
}

TEST_F(Container, ScreensLeavingTheStackAreDestroyedAndLateCallbacksDoNothing) {
    auto container = open();
    std::weak_ptr<TabBarViewController> weakContainer = container;
    std::weak_ptr<ui::ViewController> weakHome = container->homeViewController();
    // Copies home's cart callback so it can still be called after home is gone.
    auto lateCart = container->homeViewController()->didGoToCart;
    container->homeViewController()->didGoToWebView("https://quelvo.example/");
    settle();
    std::weak_ptr<ui::ViewController> weakPage = navigation->topViewController();
    // Drops the test's own reference so only the navigation stack keeps the container; otherwise
    // it could never expire.
    container.reset();

    navigation->popViewController(true);
    settle();
    EXPECT_TRUE(weakPage.expired());
    navigation->popViewController(true);
    settle();
    EXPECT_TRUE(weakContainer.expired());
    EXPECT_TRUE(weakHome.expired()) << "the tab screens go with the container";

    // The late callback runs after its container and home are destroyed, and the stack must stay
    // as the host alone.
    lateCart();
    settle();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
}

}  // namespace
}  // namespace shell_test
