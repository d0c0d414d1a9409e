/*
 * Checks the shared base screens: header sizing from the key window's top inset, the loading lock
 * and when it lifts, hidden headers, archive-loaded screens, back navigation, and release on pop.
 * `Form` is a `BackNavigationVC` with a button. Its tap and notification counters live in
 * `shared_ptr`s that the callbacks capture, so they can be read after the screen is gone.
 */
#include "ShellFixture.hpp"

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"

#include "platform/ui/ProgressHUD.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

// A screen with a button, counting its hooks and what its button and its observer receive.
class Form : public quelvo::BackNavigationVC {
public:
    // The archive constructor passes the coder to the base class, so `Form` can be decoded.
    Form() = default;
    explicit Form(const ui::Coder& coder) : BackNavigationVC(coder) {}

    void viewDidLoad() override {
        BackNavigationVC::viewDidLoad();
        button->setTitle("Gửi");
        button->setFrame({100, 400, 175, 44});
        // Captures the counter rather than `this`, so the button's handler neither owns the screen
        // nor outlives its count.
        button->addTarget(ui::ControlEvent::touchUpInside, [taps = taps] { ++*taps; });
        view()->addSubview(button);
        observeNotification("Ping", [count = pings](const foundation::Notification&) { ++*count; });
    }
    // Counts each bar-button setup hook: 2 on a screen with its header, 0 when the header is
    // hidden.
    void setUpLeftBarButton() override {
        ++hooks;
        BackNavigationVC::setUpLeftBarButton();
    }
    void setUpRightBarButton() override { ++hooks; }

    std::shared_ptr<ui::Button> button = std::make_shared<ui::Button>();
    std::shared_ptr<int> taps = std::make_shared<int>(0);
    std::shared_ptr<int> pings = std::make_shared<int>(0);
    int hooks = 0;
};

class BaseScreens : public ShellFixture {};

// Header height is the 44-point bar plus the top inset, never below 64: 47 gives 91, while 20, 0
// and no key window all give 64. The bar always sits in the last 44 points.
TEST_F(BaseScreens, HeadersGrowByTheKeyWindowsTopInset) {
    struct Case {
        const char* name;
        std::optional<double> inset;  // none: no key window
        double height;
        double topPadding;
    };
    const Case cases[] = {
        {"notch of 47", 47, 91, 47},
        {"status bar of 20", 20, 64, 20},
        {"no inset", 0, 64, 0},
        {"no key window", std::nullopt, 64, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = std::make_shared<ui::Window>();
        if (c.inset) {
            other->setSafeAreaInsets({*c.inset, 0, 0, 0});
            other->makeKeyAndVisible();
        } else {
            // Resetting the fixture's window, host and navigation leaves no key window for this
            // case.
            window.reset();
            hostHome.reset();
            navigation.reset();
        }
        auto screen = std::make_shared<quelvo::AppNavigationVC>();
        EXPECT_EQ(screen->headerView()->frame(), (ui::Rect{0, 0, 375, c.height}));
        EXPECT_EQ(screen->searchHeaderView()->frame(), (ui::Rect{0, 0, 375, c.height}));
        EXPECT_EQ(screen->headerBarHeight(), c.height);
        EXPECT_EQ(screen->topPadding(), c.topPadding);
        EXPECT_EQ(screen->headerView()->navigationBar()->frame(), (ui::Rect{0, c.height - 44, 375, 44}));
        // Keeps the new window alive in the fixture's slot for the next case.
        window = other;
    }
}

// `showLoading` shows the HUD and puts a lock view of 375×812 on top, which blocks taps.
// `hideLoading` hides the HUD at once but removes the lock on the next turn. A show, hide and show
// in one turn leaves the screen locked, and an extra hide does nothing.
TEST_F(BaseScreens, LoadingLocksAtOnceAndUnlocksOnTheNextTurnUnlessLockedAgain) {
    auto form = std::make_shared<Form>();
    push(form);
    ASSERT_NE(driver.tap("Gửi"), nullptr);
    EXPECT_EQ(*form->taps, 1);

    form->showLoading();
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(form->view()->subviews().back(), form->viewLockScreen());
    EXPECT_EQ(form->viewLockScreen()->frame(), (ui::Rect{0, 0, 375, 812}));
    driver.tap("Gửi");
    EXPECT_EQ(*form->taps, 1) << "locked";

    form->hideLoading();
    EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "the overlay goes at once";
    driver.tap("Gửi");
    EXPECT_EQ(*form->taps, 1) << "the unlock waits for the next turn";
    loop().runOneTurn();
    EXPECT_EQ(form->viewLockScreen()->superview(), nullptr);
    driver.tap("Gửi");
    EXPECT_EQ(*form->taps, 2);

    // A new load started in the same turn keeps the screen locked under its overlay.
    form->showLoading();
    form->hideLoading();
    form->showLoading();
    settle();
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    // The lock also turns off user interaction on the screen's view, and the next matching hide
    // restores it.
    EXPECT_FALSE(form->view()->isUserInteractionEnabled());
    driver.tap("Gửi");
    EXPECT_EQ(*form->taps, 2);
    form->hideLoading();
    settle();
    EXPECT_TRUE(form->view()->isUserInteractionEnabled());

    form->hideLoading();
    settle();
    driver.tap("Gửi");
    EXPECT_EQ(*form->taps, 3) << "a hide without a show changes nothing";
}

// A hidden header hides the navigation bar even after it was shown, skips both hooks and adds no
// header or background. A plain screen puts its background image first and its default title
// "Quelvo" in its header's navigation bar.
TEST_F(BaseScreens, AHiddenHeaderLeavesTheTopToTheScreen) {
    auto form = std::make_shared<Form>();
    form->setHiddenHeaderView(true);
    navigation->setNavigationBarHidden(false);
    push(form);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(form->hooks, 0);
    EXPECT_EQ(driver.findByTypeName("HeaderView"), nullptr);
    EXPECT_EQ(driver.findByText("bg_blue_color"), nullptr);

    auto plain = std::make_shared<Form>();
    push(plain);
    EXPECT_EQ(plain->hooks, 2);
    EXPECT_EQ(plain->view()->subviews().front(), plain->backgroundImageView());
    EXPECT_EQ(driver.findByText("Quelvo").get(), static_cast<ui::View*>(plain->headerView()->navigationBar().get())) << "the default title";
}

// Decoded screens use the view their loader returns. `viewDidLoad` still adds the button, and the
// loading lock is added to that view.
TEST_F(BaseScreens, AScreenFromAnArchiveKeepsItsOwnViewAndTop) {
    ui::Coder coder("Booking");
    auto scene = coder.decode<Form>();
    auto archived = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    archived->setAccessibilityIdentifier("scene");
    scene->setViewLoader([archived] { return archived; });
    scene->setHiddenHeaderView(true);
    coder.awakeDecodedObjects();
    push(scene);
    EXPECT_EQ(scene->view(), archived);
    EXPECT_EQ(driver.findByTypeName("HeaderView"), nullptr);
    scene->showLoading();
    EXPECT_EQ(archived->subviews().back(), scene->viewLockScreen());
    scene->hideLoading();
    settle();
    ASSERT_NE(driver.tap("Gửi"), nullptr);
    EXPECT_EQ(*scene->taps, 1);
}

// Switching search headers on and off always leaves exactly one of the two headers visible.
TEST_F(BaseScreens, ExactlyOneHeaderShows) {
    auto screen = std::make_shared<quelvo::AppNavigationVC>();
    push(screen);
    EXPECT_TRUE(driver.isVisible(*screen->headerView()));
    EXPECT_FALSE(driver.isVisible(*screen->searchHeaderView()));
    for (bool search : {true, false, true}) {
        screen->setUsingSearchHeader(search);
        EXPECT_EQ(driver.isVisible(*screen->searchHeaderView()), search);
        EXPECT_EQ(driver.isVisible(*screen->headerView()), !search);
    }
}

TEST_F(BaseScreens, SwipeBackAndTheBackArrowLeaveOnlyAScreenAboveAnother) {
    auto root = std::make_shared<Form>();
    auto alone = std::make_shared<ui::NavigationController>(root);
    window->setRootViewController(alone);
    settle();
    // `swipeBack` returns null when the screen is the only one on its stack, and the stack keeps
    // its one screen.
    EXPECT_EQ(driver.swipeBack(), nullptr) << "alone on its stack";
    EXPECT_EQ(alone->viewControllers().size(), 1u);

    auto pushed = std::make_shared<Form>();
    alone->pushViewController(pushed, true);
    settle();
    EXPECT_NE(driver.swipeBack(), nullptr);
    settle();
    EXPECT_EQ(alone->topViewController(), root);

    alone->pushViewController(pushed, true);
    settle();
    auto arrow = pushed->firstNavItem()->leftBarButtonItem();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->tintColor(), ui::Color::white());
    ASSERT_NE(driver.tap(arrow), nullptr);
    // Tapping the white back arrow starts an animated pop, so the view is still in the window
    // until `settle()`.
    EXPECT_TRUE(pushed->view()->window()) << "still leaving: the pop is animated";
    settle();
    EXPECT_EQ(alone->topViewController(), root);
}

TEST_F(BaseScreens, APoppedScreenIsDestroyedAndStopsObserving) {
    auto form = std::make_shared<Form>();
    auto pings = form->pings;
    std::weak_ptr<Form> weak = form;
    push(form);
    foundation::NotificationCenter::shared().post("Ping");
    EXPECT_EQ(*pings, 1);
    // After the local reset the stack is the last owner, so popping must destroy the screen and
    // remove its "Ping" observer; the count stays at 1.
    form.reset();
    driver.tap(weak.lock()->firstNavItem()->leftBarButtonItem());
    settle();
    EXPECT_TRUE(weak.expired());
    foundation::NotificationCenter::shared().post("Ping");
    EXPECT_EQ(*pings, 1);
}

// Leaving a screen while it is loading dismisses its HUD with it, since no answer will arrive to
// hide it.
TEST_F(BaseScreens, AScreenLeftWhileLoadingTakesItsOverlayWithIt) {
    auto form = std::make_shared<Form>();
    std::weak_ptr<Form> weak = form;
    push(form);
    form->showLoading();
    form.reset();
    ASSERT_TRUE(ui::ProgressHUD::isVisible());
    driver.swipeBack();
    settle();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "no answer will come to hide it";
}

}  // namespace
}  // namespace shell_test
