#pragma once

#include <memory>
#include <string>

#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Window.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace bookingtest {

// 2025-03-10 09:30 in Ho Chi Minh City, a Monday.
inline constexpr double mondayMorning = 1741573800;

// The booking screens as the host shows them: a notched phone's key window whose navigation
// controller starts on a plain screen of the host's, the test server behind, nobody signed in,
// the clock fixed on a Monday morning in Vietnam.
class BookingScreens : public shoptest::ShopServerTest {
protected:
    void SetUp() override {
        ShopServerTest::SetUp();
        foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh");
        quelvo::BookingStoryboard::registerClasses();
        hostScreen = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>(hostScreen);
        navigation->setNavigationBarHidden(true);
        window = std::make_shared<ui::Window>();
        window->setSafeAreaInsets({47, 0, 34, 0});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        ui::ProgressHUD::dismiss();
        window->setRootViewController(nullptr);
        ShopServerTest::TearDown();
    }

    // Runs the main loop until nothing is left: replies, later turns and animations.
    void settle() {
        loop().runUntilIdle();
        window->layoutIfNeeded();
    }

    template <typename T>
    std::shared_ptr<T> scene(const std::string& identifier) {
        auto made = quelvo::BookingStoryboard::instantiate<T>(identifier);
        EXPECT_TRUE(made) << identifier;
        return made;
    }
    void push(const std::shared_ptr<ui::ViewController>& screen) {
        navigation->pushViewController(screen, true);
        settle();
    }
    // As the booking home opens its pickers: over the whole screen from the top screen.
    void present(const std::shared_ptr<ui::ViewController>& screen) {
        quelvo::BookingStoryboard::presentModally(*navigation->topViewController(), screen);
        settle();
    }
    bool tap(const std::string& text) {
        bool tapped = driver.tap(text) != nullptr;
        settle();
        return tapped;
    }
    bool tapIdentifier(const std::string& identifier) {
        bool tapped = driver.tapIdentifier(identifier) != nullptr;
        settle();
        return tapped;
    }
    bool shows(const std::string& text) const { return driver.findByText(text) != nullptr; }
    static std::string text(const std::weak_ptr<ui::Label>& label) {
        auto shown = label.lock();
        return shown ? shown->text().value_or("") : "<gone>";
    }

    foundation::Clock::Frozen clock{mondayMorning};
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> hostScreen;
    std::shared_ptr<ui::NavigationController> navigation;
    ui::testing::Driver driver;
    foundation::Console::Capture console;
};

}  // namespace bookingtest
