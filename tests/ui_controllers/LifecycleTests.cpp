/*
 * Tables the appearance callbacks that pushes, pops, stack replacement, presentations and
 * dismissals send to Recorder screens A, B, C and M. Each case starts from a fresh navigation
 * controller rooted at A, applies an optional setup, settles, clears the log, then acts. It checks
 * what the action logs at once, that nothing more arrives 0.01 s before the transition's duration
 * ends, and what the log holds once the loop is idle. Two more tests check that a view loads once
 * on first read, and when layout callbacks fire and which safe area they see.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/Transition.hpp"

#include <gtest/gtest.h>

namespace controllers_test {
namespace {

using ui::ModalPresentationStyle;

// Screens A (the navigation root), B and C, and a modal M.
struct Screens {
    // nav is filled in after the Recorders, because it needs A as its root.
    std::shared_ptr<ui::NavigationController> nav;
    std::shared_ptr<Recorder> a, b, c, m;
};

struct LifecycleCase {
    const char* name;
    std::function<void(Screens&)> setUp;  // settled before the log is cleared
    std::function<void(Screens&)> act;
    double duration;                      // of the transition the action starts; 0 for none
    Log atOnce;                           // logged by the call itself
    Log atEnd;                            // logged when the transition ends
};

class Lifecycle : public ControllerFixture {};

TEST_F(Lifecycle, CallbacksFollowPushPopPresentAndDismiss) {
    // Returns a case action that sets M's style first, so the style is in place when A presents M.
    auto present = [](ModalPresentationStyle style, bool animated) {
        return [=](Screens& s) {
            s.m->setModalPresentationStyle(style);
            s.a->present(s.m, animated);
        };
    };
    // Durations the timed cases wait for; cases without animation use 0 and skip the early check.
    const double push = ui::Transition::pushDuration, modal = ui::Transition::presentationDuration;
    // With the over-full-screen and over-current-context styles A logs nothing, since it stays on
    // screen; a push under a full-screen modal only loads B and sends no appearance callbacks.
    const LifecycleCase cases[] = {
        {"push animated", {}, [](Screens& s) { s.nav->pushViewController(s.b, true); }, push,
         {"B.didLoad", "A.willDisappear", "B.willAppear"}, {"A.didDisappear", "B.didAppear"}},
        {"push without animation", {}, [](Screens& s) { s.nav->pushViewController(s.b, false); }, 0,
         {"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}, {}},
        {"pop uncovers the screen below", [](Screens& s) { s.nav->pushViewController(s.b, false); },
         [](Screens& s) { s.nav->popViewController(true); }, push,
         {"B.willDisappear", "A.willAppear"}, {"B.didDisappear", "A.didAppear"}},
        {"pop to root skips the middle screen",
         [](Screens& s) {
             // B lands between A and C, yet the expected lines never name it: pop to root only
             // moves C out and A in.
             s.nav->pushViewController(s.b, false);
             s.nav->pushViewController(s.c, false);
         },
         [](Screens& s) { s.nav->popToRootViewController(true); }, push,
         {"C.willDisappear", "A.willAppear"}, {"C.didDisappear", "A.didAppear"}},
        {"set view controllers replaces the top", [](Screens& s) { s.nav->pushViewController(s.b, false); },
         [](Screens& s) { s.nav->setViewControllers({s.a, s.c}, false); }, 0,
         {"C.didLoad", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear"}, {}},
        {"present full screen covers the presenter", {}, present(ModalPresentationStyle::fullScreen, true), modal,
         {"M.didLoad", "A.willDisappear", "M.willAppear"}, {"A.didDisappear", "M.didAppear"}},
        {"present over full screen leaves the presenter", {}, present(ModalPresentationStyle::overFullScreen, true),
         modal, {"M.didLoad", "M.willAppear"}, {"M.didAppear"}},
        {"present over current context leaves the presenter", {},
         present(ModalPresentationStyle::overCurrentContext, false), 0,
         {"M.didLoad", "M.willAppear", "M.didAppear"}, {}},
        {"dismiss full screen uncovers the presenter", present(ModalPresentationStyle::fullScreen, false),
         [](Screens& s) { s.m->dismiss(true); }, modal,
         {"M.willDisappear", "A.willAppear"}, {"M.didDisappear", "A.didAppear"}},
        {"dismiss over full screen", present(ModalPresentationStyle::overFullScreen, false),
         [](Screens& s) { s.a->dismiss(true); }, modal, {"M.willDisappear"}, {"M.didDisappear"}},
        {"push under a full-screen modal stays silent", present(ModalPresentationStyle::fullScreen, false),
         [](Screens& s) { s.nav->pushViewController(s.b, true); }, 0, {"B.didLoad"}, {}},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // nav starts null here and is set by showInNavigation, which also clears the log.
        Screens s{nullptr, screen("A"), screen("B"), screen("C"), screen("M")};
        s.nav = showInNavigation(s.a);
        if (test.setUp) test.setUp(s);
        // Settling the setup first lets its callbacks be cleared, so they are not counted against
        // the action.
        loop().runUntilIdle();
        log->clear();

        test.act(s);
        EXPECT_EQ(*log, test.atOnce);
        if (test.duration > 0) {
            // Stopping 0.01 s short shows the end callbacks wait for the full transition; a push
            // case, for example, advances by push - 0.01.
            advance(test.duration - 0.01);
            EXPECT_EQ(*log, test.atOnce) << "ended before its duration";
        }
        loop().runUntilIdle();
        Log all = test.atOnce;
        // The final log must be the immediate lines followed by the end lines, in that order.
        all.insert(all.end(), test.atEnd.begin(), test.atEnd.end());
        EXPECT_EQ(*log, all);
        // Clearing the root and settling ends the case, so the next one starts with no screen on
        // the window.
        window->setRootViewController(nullptr);
        loop().runUntilIdle();
    }
}

TEST_F(Lifecycle, ViewLoadsOnFirstReadOnce) {
    struct Custom : Recorder {
        using Recorder::Recorder;
        // Overriding loadView supplies the view, and the log shows this runs before viewDidLoad.
        void loadView() override {
            log->push_back("A.loadView");
            setView(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
        }
    };
    auto a = std::make_shared<Custom>("A", log);
    EXPECT_FALSE(a->isViewLoaded());
    auto view = a->view();
    // The second read returns the same view without loading again, so the log holds one loadView
    // and one didLoad.
    EXPECT_EQ(a->view(), view);
    EXPECT_EQ(*log, (Log{"A.loadView", "A.didLoad"}));
    EXPECT_EQ(view->frame(), (ui::Rect{0, 0, 10, 10}));
}

TEST_F(Lifecycle, LayoutCallbacksFollowEachPassAndSafeAreaComesFromTheWindow) {
    struct Laid : ui::ViewController {
        int will = 0, did = 0;
        ui::EdgeInsets insetsSeen;
        void viewWillLayoutSubviews() override { ++will; }
        void viewDidLayoutSubviews() override {
            ++did;
            insetsSeen = view()->safeAreaInsets();
        }
    };
    auto screen = std::make_shared<Laid>();
    // Installing the root runs a first layout pass at once, which is why both counters are already
    // 1.
    window->setRootViewController(screen);
    EXPECT_EQ(screen->did, 1);
    EXPECT_EQ(screen->will, 1);

    window->layoutIfNeeded();
    EXPECT_EQ(screen->did, 1) << "no pass without a change";

    // Changing the insets triggers a new pass, and viewDidLayoutSubviews reads the window's insets
    // from the root view.
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->layoutIfNeeded();
    EXPECT_EQ(screen->did, 2);
    EXPECT_EQ(screen->insetsSeen, (ui::EdgeInsets{47, 0, 34, 0}));

    // A view away from the edges has no unsafe part.
    auto inner = std::make_shared<ui::View>(ui::Rect{0, 100, 375, 100});
    screen->view()->addSubview(inner);
    // inner spans y 100 to 200, clear of the 47-point top inset and of the bottom inset, which
    // starts at 812 - 34 = 778.
    EXPECT_EQ(inner->safeAreaInsets(), ui::EdgeInsets{});
    window->layoutIfNeeded();
    EXPECT_EQ(screen->did, 3) << "adding a subview lays the view out again";
}

}  // namespace
}  // namespace controllers_test
