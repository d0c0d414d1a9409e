/*
 * Drives a small shop flow through ui::testing::Driver as a user would. It taps by identifier,
 * text or bar button item, swipes back, and reads the stack, the presented chain and a text dump
 * of the screen tree. Home, Product and Popup each build their views in viewDidLoad, and each
 * Target's closure moves the flow on by a push, a presentation or a dismissal. The second test
 * runs a table of visibility cases through findByText and tap, so hidden, fully transparent,
 * off-screen and clipped-away views are shown to be neither found nor tappable.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <gtest/gtest.h>

namespace controllers_test {
namespace {

// A small shop flow: a home list opens a product; the product's Buy shows a popup over it; the
// popup's OK closes it; a swipe goes back home.
class Home : public ui::ViewController {
public:
    // The test sets this after the screen is shown; the row's closure calls it only on tap, so it
    // must be assigned by then.
    std::function<void()> openProduct;
    void viewDidLoad() override {
        setTitle("Home");
        // The row spans the full width at y 100 with a height of 60, and carries the identifier
        // the driver taps it by.
        auto row = std::make_shared<Target>("Áo thun", ui::Rect{0, 100, 375, 60}, [this] { openProduct(); });
        row->setAccessibilityIdentifier("row0");
        view()->addSubview(row);
    }
};

class Popup : public ui::ViewController {
public:
    // Both styles are set in the constructor, so they are in place before the popup is presented.
    Popup() {
        setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
        setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
    }
    void viewDidLoad() override {
        // The box is centred: x = (375 - 300) / 2 = 37.5 and y = (812 - 150) / 2 = 331.
        auto box = std::make_shared<ui::View>(ui::Rect{37.5, 331, 300, 150});
        // OK dismisses the popup itself, which leaves Product on top again.
        box->addSubview(std::make_shared<Target>("OK", ui::Rect{20, 90, 260, 40}, [this] { dismiss(true); }));
        view()->addSubview(box);
    }
};

class Product : public ui::ViewController {
public:
    int shares = 0;
    std::shared_ptr<ui::BarButtonItem> share;
    void viewDidLoad() override {
        setTitle("Chi tiết");
        // The item is kept in a member so the test can tap it directly through
        // driver.tap(product->share).
        share = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Share"),
                                                    ui::BarButtonItemStyle::plain, [this] { ++shares; });
        navigationItem()->setRightBarButtonItem(share);
        // Each Buy tap presents a new Popup over the product.
        view()->addSubview(std::make_shared<Target>("Buy", ui::Rect{20, 700, 335, 50},
                                                    [this] { present(std::make_shared<Popup>(), true); }));
    }
};

class DriverFlow : public ControllerFixture {};

TEST_F(DriverFlow, WalksPushPresentDismissAndPop) {
    // The 44-point top inset places the navigation bar at y 44 in the screen tree checked below.
    window->setSafeAreaInsets({44, 0, 34, 0});
    auto home = std::make_shared<Home>();
    auto product = std::make_shared<Product>();
    auto nav = showInNavigation(home);
    // Assigned after showInNavigation, which is fine because Home's row reaches this closure only
    // when tapped.
    home->openProduct = [&] { nav->pushViewController(product, true); };

    ASSERT_NE(driver.tapIdentifier("row0"), nullptr);
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::shared_ptr<ui::ViewController>>{home, product}));
    EXPECT_EQ(driver.findByText("Áo thun"), nullptr) << "the covered screen is off the window";

    // Tapping the bar item runs its action at once, without running the loop.
    EXPECT_NE(driver.tap(product->share), nullptr);
    EXPECT_EQ(product->shares, 1);

    driver.tap("Buy");
    driver.runUntilIdle();
    // While the popup is up the chain holds two entries; after OK it drops to one.
    ASSERT_EQ(driver.presentedChain().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Popup>(driver.topViewController()), nullptr);
    // In the dump, Home's view is gone, the popup's full-window view is the window's last child,
    // and Share sits at 375 - 8 - 44 = 323.
    EXPECT_EQ(driver.screenTree(),
              "Window (0, 0, 375, 812)\n"
              "  View [NavigationController] (0, 0, 375, 812)\n"
              "    View [Product] (0, 0, 375, 812)\n"
              "      Target \"Buy\" (20, 700, 335, 50)\n"
              "    NavigationBar \"Chi tiết\" (0, 44, 375, 44)\n"
              "      BarButtonItemView \"Home\" (8, 0, 44, 44)\n"
              "      BarButtonItemView \"Share\" (323, 0, 44, 44)\n"
              "  View [Popup] (0, 0, 375, 812)\n"
              "    View (37.5, 331, 300, 150)\n"
              "      Target \"OK\" (20, 90, 260, 40)\n");
    EXPECT_EQ(driver.tap("Buy"), nullptr) << "the popup is in front";

    driver.tap("OK");
    driver.runUntilIdle();
    EXPECT_EQ(driver.presentedChain().size(), 1u);
    EXPECT_EQ(driver.topViewController(), product);

    // The swipe starts the pop, and running until idle completes it.
    EXPECT_NE(driver.swipeBack(), nullptr);
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::shared_ptr<ui::ViewController>>{home}));
    EXPECT_NE(driver.findByText("Áo thun"), nullptr);
}

TEST_F(DriverFlow, FindsVisibleViewsOnly) {
    auto screen = std::make_shared<ui::ViewController>();
    window->setRootViewController(screen);
    auto clip = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    clip->setClipsToBounds(true);
    screen->view()->addSubview(clip);
    // Each case names a Target, gives its frame, an optional change applied after adding, whether
    // it goes inside the clip, and whether the driver should see it.
    struct Case {
        const char* text;
        ui::Rect frame;
        std::function<void(ui::View&)> change;
        bool inClip;
        bool found;
    };
    // "partly clipped" spans x 80 to 130 and keeps 80 to 100 inside the 100-wide clip, while
    // "clipped away" at x 150 lies wholly outside it; "off screen" starts past the 375-wide
    // window.
    const Case cases[] = {
        {"plain", {0, 0, 50, 50}, {}, false, true},
        {"hidden", {0, 0, 50, 50}, [](ui::View& v) { v.setHidden(true); }, false, false},
        {"transparent", {0, 0, 50, 50}, [](ui::View& v) { v.setAlpha(0); }, false, false},
        {"off screen", {400, 0, 50, 50}, {}, false, false},
        {"clipped away", {150, 0, 50, 50}, {}, true, false},
        {"partly clipped", {80, 0, 50, 50}, {}, true, true},
    };
    // Views stay added across iterations, so each later case sits above the earlier ones.
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        auto view = std::make_shared<Target>(test.text, test.frame);
        (test.inClip ? clip : screen->view())->addSubview(view);
        if (test.change) test.change(*view);
        // Visibility is checked two ways: lookup by text and a direct tap on the view.
        EXPECT_EQ(driver.findByText(test.text) != nullptr, test.found);
        EXPECT_EQ(driver.tap(view) != nullptr, test.found);
    }
    // Only "plain" and "partly clipped" are visible, so two Targets are found.
    EXPECT_EQ(driver.findAll<Target>().size(), 2u);
    // "plain" was added over the clipping view.
    EXPECT_EQ(driver.findByTypeName("Target")->debugText(), "plain") << "front-most first";
}

}  // namespace
}  // namespace controllers_test
