/*
 * Covers how the navigation controller keeps its stack when screens are removed from the middle or
 * the top, when changes are refused, and when the interactive swipe back is allowed. Tests read
 * the stack, the shared Log of Recorder callbacks and the captured console. Swipes are driven
 * either through the driver or through TouchDelivery with exact points. The last test checks that
 * a tab container shows only its selected child, here including a navigation controller as a tab,
 * and ignores an out-of-range index.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/ScreenEdgePanGestureRecognizer.hpp"
#include "platform/ui/TabBarController.hpp"
#include "platform/ui/TouchDelivery.hpp"

#include <gtest/gtest.h>

namespace controllers_test {
namespace {

using Stack = std::vector<std::shared_ptr<ui::ViewController>>;

class Navigation : public ControllerFixture {};

TEST_F(Navigation, ScreenRemovedFromTheMiddleRightAfterAPushIsGoneForGood) {
    // Container sits between Home and Login and is removed right after Login's animated push
    // starts.
    auto home = screen("Home"), container = screen("Container"), login = screen("Login");
    auto nav = showInNavigation(home);
    nav->pushViewController(container, false);
    loop().runUntilIdle();
    log->clear();

    nav->pushViewController(login, true);
    // Removing Container while the push is still running takes it off the stack at once and clears
    // its parent links.
    container->removeFromParent();
    EXPECT_EQ(nav->viewControllers(), (Stack{home, login}));
    EXPECT_EQ(container->navigationController(), nullptr);
    EXPECT_EQ(container->parent(), nullptr);
    loop().runUntilIdle();

    // Container was the top when the push began, so it still gets the disappearance callbacks
    // while Login appears in its place.
    EXPECT_EQ(*log, (Log{"Login.didLoad", "Container.willDisappear", "Login.willAppear", "Container.didDisappear",
                         "Login.didAppear"}));
    // After the transition Container's view is off the window.
    EXPECT_EQ(container->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(nav->popViewController(true), login);
    loop().runUntilIdle();
    // Popping Login leaves Home on top with its view back in the window.
    EXPECT_EQ(driver.topViewController(), home);
    EXPECT_TRUE(home->viewIfLoaded()->isDescendant(*window));
}

TEST_F(Navigation, RemovingTheTopShowsTheOneBelowAtOnce) {
    auto a = screen("A"), b = screen("B");
    auto nav = showInNavigation(a);
    nav->pushViewController(b, false);
    loop().runUntilIdle();
    log->clear();

    // With no transition running, removing the top sends all four callbacks before it returns, so
    // no loop run comes before the check.
    b->removeFromParent();
    EXPECT_EQ(nav->viewControllers(), (Stack{a}));
    EXPECT_EQ(*log, (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(b->viewIfLoaded()->superview(), nullptr);
}

TEST_F(Navigation, RefusedChangesLogAndKeepTheStack) {
    auto a = screen("A"), b = screen("B");
    auto nav = showInNavigation(a);
    // This push is not settled here; the first case's loop run completes it.
    nav->pushViewController(b, false);
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* line;
    };
    const Case cases[] = {
        {"pushing the top again", [&] { nav->pushViewController(b, true); }, "already on the navigation stack"},
        {"pushing one from lower down", [&] { nav->pushViewController(a, false); }, "already on the navigation stack"},
        {"pushing a navigation controller",
         [&] { nav->pushViewController(std::make_shared<ui::NavigationController>(), false); }, "navigation controller onto another"},
        {"a stack naming one twice", [&] { nav->setViewControllers({a, b, a}, false); }, "must be distinct"},
        {"popping to one not on the stack", [&] { nav->popToViewController(screen("X"), false); }, "not on the navigation stack"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Clearing the console for each case keeps an earlier case's line from satisfying this
        // one.
        console.clear();
        test.change();
        loop().runUntilIdle();
        EXPECT_TRUE(console.contains(test.line)) << console.text();
        // Every refused change leaves the stack as {a, b}.
        EXPECT_EQ(nav->viewControllers(), (Stack{a, b}));
    }
    EXPECT_EQ(nav->popViewController(false), b);
    EXPECT_EQ(nav->popViewController(false), nullptr) << "the root stays";
}

// Answers the swipe-back question and counts it.
struct SwipeDelegate : ui::GestureRecognizerDelegate {
    bool allow = true;
    int asked = 0;
    // Counts each question and answers with allow, which the swipe test sets per case.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override {
        ++asked;
        return allow;
    }
};

TEST_F(Navigation, SwipeBackRules) {
    enum class Delegate { none, allows, refuses };
    struct Case {
        const char* name;
        // Number of screens pushed above the root: 0 or 1.
        int pushed;
        bool barHidden;
        Delegate delegate;
        bool recognizerEnabled;
        // When true the push is animated and left unsettled, so the swipe arrives while it runs.
        bool midTransition;
        size_t stackAfter;
    };
    // A pushed screen pops unless the bar is hidden, a delegate refuses, the recogniser is
    // disabled or a push is running; an allowing delegate overrides the hidden bar but still
    // cannot pop the root.
    const Case cases[] = {
        {"a pushed screen goes back", 1, false, Delegate::none, true, false, 1},
        {"the root alone stays", 0, false, Delegate::none, true, false, 1},
        {"a hidden bar turns the default off", 1, true, Delegate::none, true, false, 2},
        {"a delegate turns it back on", 1, true, Delegate::allows, true, false, 1},
        {"a delegate refuses", 1, false, Delegate::refuses, true, false, 2},
        {"a delegate allowing on the root pops nothing", 0, true, Delegate::allows, true, false, 1},
        {"a disabled recogniser", 1, false, Delegate::none, false, false, 2},
        {"a push still running", 1, false, Delegate::none, true, true, 2},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto nav = showInNavigation(screen("A"));
        for (int i = 0; i < test.pushed; ++i) nav->pushViewController(screen("B"), test.midTransition);
        if (!test.midTransition) loop().runUntilIdle();
        nav->setNavigationBarHidden(test.barHidden);
        auto delegate = std::make_shared<SwipeDelegate>();
        // allow is true only for Delegate::allows, so a refusing delegate keeps false.
        delegate->allow = test.delegate == Delegate::allows;
        // With Delegate::none no delegate is installed, so the recogniser's own default applies.
        if (test.delegate != Delegate::none) nav->interactivePopGestureRecognizer()->setDelegate(delegate);
        nav->interactivePopGestureRecognizer()->setEnabled(test.recognizerEnabled);

        driver.swipeBack();
        loop().runUntilIdle();
        EXPECT_EQ(nav->viewControllers().size(), test.stackAfter);
        // Clearing the root ends the case before the next one builds a fresh navigation
        // controller.
        window->setRootViewController(nullptr);
    }
}

TEST_F(Navigation, SwipeMustStartAtTheLeftEdge) {
    auto nav = showInNavigation(screen("A"));
    nav->pushViewController(screen("B"), false);
    auto view = window->rootViewController()->view();
    // A swipe starting 30 points in is not an edge swipe, so nothing takes it.
    EXPECT_EQ(ui::TouchDelivery::swipe(*window, {30, 400}, {300, 400}), nullptr);
    EXPECT_EQ(ui::TouchDelivery::swipe(*window, {370, 400}, {5, 400}), nullptr) << "towards the edge";
    // A swipe from x 2 is taken by the root controller's view, and settling the loop completes the
    // pop.
    EXPECT_EQ(ui::TouchDelivery::swipe(*window, {2, 400}, {300, 400}), view);
    loop().runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(Navigation, TabContainerShowsItsSelectedChild) {
    auto first = screen("First"), inner = screen("Inner");
    auto second = std::make_shared<ui::NavigationController>(inner);
    auto tabs = std::make_shared<ui::TabBarController>();
    // There are two children: a plain screen and a navigation controller around Inner.
    tabs->setViewControllers({first, second});
    window->setRootViewController(tabs);
    // The first child is selected and shown as soon as the container becomes the root.
    EXPECT_EQ(driver.topViewController(), first);
    log->clear();

    // Switching tabs loads Inner and sends the swap callbacks before returning.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(*log, (Log{"Inner.didLoad", "First.willDisappear", "Inner.willAppear", "First.didDisappear",
                         "Inner.didAppear"}));
    EXPECT_EQ(driver.topViewController(), inner);
    // The driver's navigation stack follows the navigation controller of the selected tab.
    EXPECT_EQ(driver.navigationStack(), (Stack{inner}));
    EXPECT_EQ(inner->tabBarController(), tabs);
    EXPECT_EQ(first->viewIfLoaded()->window(), nullptr);
    // Index 5 is past the two children.
    tabs->setSelectedIndex(5);
    EXPECT_EQ(tabs->selectedViewController(), second) << "out of range keeps the selection";
}

}  // namespace
}  // namespace controllers_test
