/*
 * Tests how controllers present and dismiss one another above a navigation stack, using the
 * fixture's screens, driver, main loop, lifecycle log and console. Each test builds a hierarchy
 * with showInNavigation and presents popups or full-screen sheets. It then runs the loop until
 * idle, so animated transitions and their completions finish. Finally it checks the presented
 * chain, which controller presents which, window membership, frames and the order of lifecycle
 * events. Animated steps take ui::Transition::presentationDuration of loop time, measured with
 * now(). Refused requests are checked through the text they leave on the console.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/Transition.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace controllers_test {
namespace {

using ui::ModalPresentationStyle;

class Presentation : public ControllerFixture {
protected:
    // Makes a named screen that shows over the current context with a cross-dissolve and also
    // defines a presentation context itself.
    std::shared_ptr<Recorder> popup(const std::string& name) {
        auto p = screen(name);
        p->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
        p->setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
        p->setDefinesPresentationContext(true);
        return p;
    }
};

TEST_F(Presentation, DismissalCompletionRunsAfterTheTransitionAndMayPresentOrPushAtOnce) {
    auto a = screen("A");
    auto nav = showInNavigation(a);
    auto first = popup("P1"), second = popup("P2");
    a->present(first, true);
    // Let the animated presentation finish before the dismissal is timed.
    loop().runUntilIdle();

    // -1 marks a completion that never ran.
    double completedAt = -1;
    bool secondShown = false;
    double start = now();
    // The completion presents the second popup and pushes B while still inside the dismissal's
    // completion, and the checks below show neither request is refused.
    first->dismiss(true, [&] {
        completedAt = now();
        EXPECT_EQ(a->presentedViewController(), nullptr) << "the dismissed popup is gone when the completion runs";
        auto top = driver.topViewController();
        top->present(second, true, [&] { secondShown = true; });
        nav->pushViewController(screen("B"), false);
    });
    loop().runUntilIdle();

    // The completion fires exactly one transition duration after the dismissal starts, not
    // earlier.
    EXPECT_DOUBLE_EQ(completedAt - start, ui::Transition::presentationDuration);
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(first->presentingViewController(), nullptr);
    EXPECT_EQ(first->viewIfLoaded()->window(), nullptr);
    // The popup was presented from the topmost controller, yet its presenter is the navigation
    // container.
    EXPECT_EQ(second->presentingViewController(), nav);
    // A plus the pushed B.
    EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(Presentation, UnanimatedCompletionsRunOnTheNextTurnAndRepeatedDismissalsKeepTheirCompletions) {
    auto a = screen("A");
    showInNavigation(a);
    auto p = popup("P");
    bool presented = false;
    // Unanimated: the presentation takes effect at once, but its completion waits for the loop.
    a->present(p, false, [&] { presented = true; });
    EXPECT_FALSE(presented) << "the caller's own code runs first";
    EXPECT_EQ(a->presentedViewController(), p);
    // One turn is enough to run the completion.
    loop().runOneTurn();
    EXPECT_TRUE(presented);

    std::vector<int> order;
    // Two animated dismissals of the same popup: the second neither cancels nor drops the first
    // one's completion, and both run in call order.
    p->dismiss(true, [&] { order.push_back(1); });
    p->dismiss(true, [&] { order.push_back(2); });
    loop().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Nothing presented: the completion still runs, once.
    int ran = 0;
    // A has nothing presented here, since P was dismissed above.
    a->dismiss(true, [&] { ++ran; });
    loop().runUntilIdle();
    EXPECT_EQ(ran, 1);
}

TEST_F(Presentation, PresentingFromAChildGoesThroughTheContainer) {
    auto a = screen("A");
    auto nav = showInNavigation(a);

    auto m = screen("M");
    m->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    // A is a child of the navigation controller, so the presentation goes to the container: nav is
    // the presenter, while both A and nav report M as presented.
    a->present(m, false);
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(nav->presentedViewController(), m);
    // Over full screen means the presented view's frame is the whole window's bounds.
    EXPECT_EQ(m->viewIfLoaded()->frame(), window->bounds());

    // Over an already presented controller, then both go with one dismissal from the bottom.
    auto n = screen("N");
    m->present(n, false);
    EXPECT_EQ(n->presentingViewController(), m);
    // The chain runs from the root container up to the topmost presented controller.
    EXPECT_EQ(driver.presentedChain(), (std::vector<std::shared_ptr<ui::ViewController>>{nav, m, n}));
    EXPECT_EQ(driver.topViewController(), n);
    // Dismissing from the bottom of the chain removes every controller presented above nav, so
    // only nav remains and neither view stays in a window.
    nav->dismiss(false);
    EXPECT_EQ(driver.presentedChain().size(), 1u);
    EXPECT_EQ(m->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(n->viewIfLoaded()->window(), nullptr);
}

TEST_F(Presentation, OverCurrentContextCoversTheDefiningController) {
    // A container with a child filling its lower half that defines the presentation context.
    auto container = std::make_shared<ui::ViewController>();
    // The child is added by hand in the lower half of an 812-high container (y 406, height 406),
    // with didMove completing the containment.
    auto child = screen("Child");
    container->addChild(child);
    child->view()->setFrame({0, 406, 375, 406});
    container->view()->addSubview(child->view());
    child->didMove(container.get());
    // Now the child, not the root, is the context an over-current-context presentation covers.
    child->setDefinesPresentationContext(true);
    window->setRootViewController(container);

    auto p = popup("P");
    p->setDefinesPresentationContext(false);
    child->present(p, false);
    EXPECT_EQ(p->presentingViewController(), child);
    // P covers exactly the child's frame, the lower half.
    EXPECT_EQ(p->viewIfLoaded()->frame(), (ui::Rect{0, 406, 375, 406}));

    // Without the flag, the root of the hierarchy is the context.
    child->dismiss(false);
    child->setDefinesPresentationContext(false);
    child->present(p, false);
    // With no controller defining a context, the search ends at the window's root, so the
    // container presents P over the full bounds.
    EXPECT_EQ(p->presentingViewController(), container);
    EXPECT_EQ(p->viewIfLoaded()->frame(), window->bounds());
}

TEST_F(Presentation, RefusedPresentationsLeaveALineAndNeverComplete) {
    auto a = screen("A");
    auto nav = showInNavigation(a);
    auto m = screen("M");
    // M is presented from A, so nav already presents something; every case below must leave that
    // chain of two untouched.
    a->present(m, false);
    loop().runUntilIdle();
    bool completed = false;

    // Each case attempts a presentation that must be refused with the given console line.
    struct Case {
        const char* name;
        std::function<void()> present;
        const char* line;
    };
    // Never put in a window, so its view has no window.
    auto offscreen = std::make_shared<ui::ViewController>();
    const Case cases[] = {
        {"the hierarchy already presents", [&] { a->present(screen("X"), false, [&] { completed = true; }); },
         "it already presents"},
        {"a controller in a container", [&] { m->present(a, false, [&] { completed = true; }); }, "already presented, shown or in a container"},
        {"from a view in no window", [&] { offscreen->present(screen("Y"), false, [&] { completed = true; }); },
         "its view is in no window"},
    };
    // completed is shared by all cases, so it stays false only if no case ever runs its
    // completion.
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Cleared so each case's line is looked for only in its own output.
        console.clear();
        test.present();
        loop().runUntilIdle();
        EXPECT_TRUE(console.contains(test.line)) << console.text();
        EXPECT_FALSE(completed);
        // Still nav and M: no refused request changed the chain.
        EXPECT_EQ(driver.presentedChain().size(), 2u);
    }
}

// A sheet over the full screen that slides up, as the booking pickers are shown.
std::shared_ptr<Recorder> sheet(const std::shared_ptr<Recorder>& made) {
    // Changes the given controller in place and returns the same pointer, so it can wrap
    // screen(...) in one expression.
    made->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    made->setModalTransitionStyle(ui::ModalTransitionStyle::coverVertical);
    return made;
}

TEST_F(Presentation, ASheetOverTheFullScreenLeavesItsPresenterAndItsDismissalMayPresentTheNext) {
    auto home = screen("Home");
    auto nav = showInNavigation(home);
    auto first = sheet(screen("Calendar")), second = sheet(screen("Stay"));
    double start = now();
    home->present(first, true);
    // The frame is set at once, before the slide-in animation has run.
    EXPECT_EQ(first->viewIfLoaded()->frame(), window->bounds());
    loop().runUntilIdle();
    EXPECT_DOUBLE_EQ(now() - start, ui::Transition::presentationDuration);
    // Over full screen keeps the presenter's view in place, so Home gets no disappear events.
    EXPECT_EQ(*log, (Log{"Calendar.didLoad", "Calendar.willAppear", "Calendar.didAppear"})) << "the home stays and hears nothing";
    EXPECT_EQ(home->viewIfLoaded()->window(), window) << "the home is still drawn underneath";

    // Done: the calendar slides away, then hands over, and the next picker comes up at once.
    log->clear();
    // The completion runs after the calendar's disappear events and presents the next sheet from
    // Home straight away.
    first->dismiss(true, [&] {
        log->push_back("handed over");
        home->present(second, true);
    });
    loop().runUntilIdle();
    EXPECT_EQ(*log, (Log{"Calendar.willDisappear", "Calendar.didDisappear", "handed over", "Stay.didLoad",
                         "Stay.willAppear", "Stay.didAppear"}));
    // Home sits inside the navigation container, so nav is again the presenter of the second
    // sheet.
    EXPECT_EQ(driver.presentedChain(), (std::vector<std::shared_ptr<ui::ViewController>>{nav, second}));
}

TEST_F(Presentation, APushUnderASheetShowsOnceTheSheetHasGone) {
    auto home = screen("Home");
    auto nav = showInNavigation(home);
    auto list = screen("List");
    // Pushed without animation, so List is on screen before the sheet comes up.
    nav->pushViewController(list, false);
    auto detail = sheet(screen("Detail"));
    list->present(detail, true);
    loop().runUntilIdle();
    log->clear();

    // The detail's Done runs the list's callback first (a push on the list's stack), then slides away.
    auto form = screen("Form");
    // The push and the dismissal start in the same turn: the stack changes now, but the sheet
    // stays on top until its slide-away ends.
    list->navigationController()->pushViewController(form, true);
    detail->dismiss(true);
    EXPECT_EQ(nav->topViewController(), form) << "the stack changes at once";
    EXPECT_EQ(driver.topViewController(), detail) << "the sheet still covers it";
    loop().runUntilIdle();

    EXPECT_EQ(driver.presentedChain(), (std::vector<std::shared_ptr<ui::ViewController>>{nav}));
    EXPECT_EQ(driver.topViewController(), form);
    EXPECT_EQ(form->viewIfLoaded()->window(), window);
    EXPECT_EQ(list->viewIfLoaded()->window(), nullptr);
    // Each event must come exactly once; the order between push events and dismissal events is not
    // checked.
    for (const char* event : {"List.willDisappear", "List.didDisappear", "Form.didLoad", "Form.willAppear",
                              "Form.didAppear", "Detail.willDisappear", "Detail.didDisappear"})
        EXPECT_EQ(std::count(log->begin(), log->end(), event), 1) << event << " in " << ::testing::PrintToString(*log);
    // A target where the sheet used to be; a tap reaching it shows that no presented view remains
    // over the form.
    auto book = std::make_shared<Target>("Đặt phòng", ui::Rect{20, 700, 335, 48});
    form->view()->addSubview(book);
    ASSERT_TRUE(driver.tap("Đặt phòng")) << "nothing is left over the form";
    EXPECT_EQ(book->taps, 1);
    // Popping back makes List the top again.
    nav->popViewController(false);
    EXPECT_EQ(driver.topViewController(), list);
}

}  // namespace
}  // namespace controllers_test
