/*
 * Tests that topMostViewController follows the key window's root through navigation stacks,
 * selected tabs and presented screens to the screen on top, and gives none when there is no key
 * window or root. The TopMost fixture resets the shared main screen and current device before each
 * test. Its keyWindow helper records every window it makes key, so TearDown can detach their
 * roots. The table-driven test runs each case's arrange step and compares the result. It then
 * calls TearDown, clears the windows and calls SetUp, so each case starts from fresh shared state.
 */
#include "Quelvo/Extensions/ViewController+TopMost.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TabBarController.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using quelvo::topMostViewController;
using Screen = std::shared_ptr<ui::ViewController>;

class TopMost : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        ui::Screen::main().reset();
        ui::Device::current().reset();
    }
    void TearDown() override {
        // Detaching each recorded window's root releases the screens a case built; windows made
        // outside keyWindow are not tracked here.
        for (auto& window : windows) window->setRootViewController(nullptr);
        // Undoes any device change, such as the system version set by the earlier-system case,
        // before the next case runs.
        ui::Device::current().reset();
        MainLoopFixture::TearDown();
    }

public:
    std::shared_ptr<ui::Window> keyWindow(Screen root) {
        auto window = std::make_shared<ui::Window>();
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        windows.push_back(window);
        return window;
    }
    void present(const Screen& presenter, const Screen& presented) {
        presenter->present(presented, false);
        // Running the loop until idle lets the presentation settle before it is checked; a failing
        // ASSERT_EQ returns only from this helper, so the calling case continues.
        loop().runUntilIdle();
        ASSERT_EQ(presenter->presentedViewController(), presented);
    }
    static Screen screen() { return std::make_shared<ui::ViewController>(); }

    std::vector<std::shared_ptr<ui::Window>> windows;
};

TEST_F(TopMost, WalksContainersAndPresentationsToTheScreenOnTop) {
    struct Case {
        std::string name;
        // Sets up the key window and gives the screen expected on top (none for none).
        std::function<Screen(TopMost&)> arrange;
    };
    const std::vector<Case> cases = {
        {"navigation stack A, B with B presenting C",
         [](TopMost& t) {
             auto a = screen(), b = screen(), c = screen();
             auto nav = std::make_shared<ui::NavigationController>(a);
             nav->pushViewController(b, false);
             t.keyWindow(nav);
             // C is presented by B, the top of the stack, so the walk must go past B to C.
             t.present(b, c);
             return c;
         }},
        {"navigation container with an empty stack",
         [](TopMost& t) {
             t.keyWindow(std::make_shared<ui::NavigationController>());
             // An empty pointer means no screen is expected on top.
             return Screen();
         }},
        {"plain root presenting a navigation container with E on top",
         [](TopMost& t) {
             auto root = screen(), e = screen();
             t.keyWindow(root);
             // The presented container is not itself the answer; the walk continues to its top
             // screen, E.
             t.present(root, std::make_shared<ui::NavigationController>(e));
             return e;
         }},
        {"tab container with F selected",
         [](TopMost& t) {
             auto f = screen();
             auto tabs = std::make_shared<ui::TabBarController>();
             tabs->setViewControllers({screen(), f});
             tabs->setSelectedViewController(f);
             t.keyWindow(tabs);
             return f;
         }},
        {"tab container with nothing selected",
         [](TopMost& t) {
             t.keyWindow(std::make_shared<ui::TabBarController>());
             return Screen();
         }},
        {"key window without a root screen",
         [](TopMost& t) {
             t.keyWindow(nullptr);
             return Screen();
         }},
        {"only the second of two windows is key",
         [](TopMost& t) {
             auto first = screen(), second = screen();
             // Kept so the case can check that the first window lost key status once the second
             // became key.
             auto other = t.keyWindow(first);
             t.keyWindow(second);
             EXPECT_FALSE(other->isKeyWindow());
             return second;
         }},
        {"an earlier system asks the application for its key window",
         [](TopMost& t) {
             // Only the system version changes here; the expected result is still the key window's
             // root.
             ui::Device::current().setSystemVersion("12.4");
             auto root = screen();
             t.keyWindow(root);
             return root;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen expected = c.arrange(*this);
        EXPECT_EQ(topMostViewController(), expected);
        // TearDown runs before windows.clear() because it walks the recorded windows to detach
        // their roots.
        TearDown();
        windows.clear();
        SetUp();
    }
}

TEST_F(TopMost, NoKeyWindowGivesNone) {
    // This window is never made key, so its root must not be returned.
    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(screen());
    EXPECT_EQ(topMostViewController(), nullptr);
}

}  // namespace
