/*
 * Tests which view receives a touch delivered to the window, using the controller fixture with
 * ui::TouchDelivery, the driver and tap recognisers. Each case builds a fresh screen, covers or
 * changes it, and runs the loop so any transition ends. It then taps a point and checks which
 * target or recogniser got the touch and how often. Finally it clears the window's root so the
 * next case starts empty. Other checks show that taps made while a presentation or dismissal is
 * animating reach nothing.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TouchDelivery.hpp"

#include <gtest/gtest.h>

namespace controllers_test {
namespace {

class Touches : public ControllerFixture {};

// A popup whose OK dismisses it, animated, and then runs its action.
class Popup : public ui::ViewController {
public:
    // Presents over the current context with a cross-dissolve, so both showing and dismissing it
    // are animated transitions.
    explicit Popup(std::function<void()> okAction) : okAction(std::move(okAction)) {
        setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
        setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
        setDefinesPresentationContext(true);
    }
    void viewDidLoad() override {
        // OK starts an animated dismissal with okAction as its completion, so the action runs once
        // the popup is gone.
        ok = std::make_shared<Target>("OK", ui::Rect{100, 380, 175, 44}, [this] { dismiss(true, okAction); });
        view()->addSubview(ok);
    }
    std::function<void()> okAction;
    std::shared_ptr<Target> ok;
};

TEST_F(Touches, WhatIsInFrontOfAButtonTakesItsTouch) {
    struct Case {
        const char* name;
        std::function<void(ui::ViewController& screen)> cover;
        bool reachesButton;
    };
    // Each case states whether a tap on the Buy button still reaches it after the cover is
    // applied.
    const Case cases[] = {
        {"nothing in front", [](ui::ViewController&) {}, true},
        {"a presented modal",
         [](ui::ViewController& screen) {
             auto modal = std::make_shared<ui::ViewController>();
             modal->setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
             screen.present(modal, false);
         },
         false},
        {"a lock cover",
         [](ui::ViewController& screen) {
             auto cover = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
             cover->setUserInteractionEnabled(false);
             // With the screen's own view taking no touches, nothing inside it, the button
             // included, can get the tap, even though the cover on top takes none either.
             screen.view()->setUserInteractionEnabled(false);
             screen.view()->addSubview(cover);
         },
         false},
        {"a hidden modal view lets it through",
         [](ui::ViewController& screen) {
             auto modal = std::make_shared<ui::ViewController>();
             modal->setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
             screen.present(modal, false);
             // A hidden view is skipped when hit-testing, so the tap falls through to the button
             // below.
             modal->view()->setHidden(true);
         },
         true},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto screen = std::make_shared<ui::ViewController>();
        auto button = std::make_shared<Target>("Buy", ui::Rect{20, 700, 335, 50});
        screen->view()->addSubview(button);
        showInNavigation(screen);
        test.cover(*screen);
        loop().runUntilIdle();

        // (187, 725) lies inside the button, which spans x 20 to 355 and y 700 to 750.
        auto taker = ui::TouchDelivery::tap(*window, {187, 725});
        EXPECT_EQ(taker == button, test.reachesButton);
        EXPECT_EQ(button->taps, test.reachesButton ? 1 : 0);
        // Clears the root so the next case's screen starts alone in the window.
        window->setRootViewController(nullptr);
    }
}

TEST_F(Touches, TouchesDuringATransitionAreDropped) {
    auto screen = this->screen("A");
    showInNavigation(screen);
    int okRuns = 0;
    auto popup = std::make_shared<Popup>([&] { ++okRuns; });
    screen->present(popup, true);
    // The presentation is animated and still running, so the tap reaches nothing.
    EXPECT_EQ(driver.tap("OK"), nullptr) << "still coming in";
    loop().runUntilIdle();

    // The first tap hits OK and starts the animated dismissal.
    EXPECT_EQ(driver.tap("OK"), popup->ok);
    // Sent at once, during that dismissal, so it is dropped like the tap during the presentation.
    EXPECT_EQ(driver.tap("OK"), nullptr) << "the second tap of a double tap";
    loop().runUntilIdle();
    // The action ran once, after the dismissal finished.
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(popup->ok->taps, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(Touches, TapRecognizersYieldToTheViewsInsideThem) {
    struct Case {
        const char* name;
        ui::Point point;
        std::function<void(ui::View& card, ui::TapGestureRecognizer&)> change;
        int recognized;
        int buttonTaps;
    };
    // The card spans window y 100 to 200 and its button x 150 to 250, y 100 to 150; (200, 125)
    // falls on the button, (50, 150) on the card alone.
    const Case cases[] = {
        {"a tap on the card", {50, 150}, {}, 1, 0},
        {"a button inside the card keeps its touch", {200, 125}, {}, 0, 1},
        {"a disabled recogniser", {50, 150}, [](ui::View&, ui::TapGestureRecognizer& r) { r.setEnabled(false); }, 0, 0},
        {"a card with interaction off", {50, 150},
         [](ui::View& card, ui::TapGestureRecognizer&) { card.setUserInteractionEnabled(false); }, 0, 0},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto screen = std::make_shared<ui::ViewController>();
        auto card = std::make_shared<ui::View>(ui::Rect{0, 100, 375, 100});
        auto button = std::make_shared<Target>("Go", ui::Rect{150, 0, 100, 50});
        card->addSubview(button);
        screen->view()->addSubview(card);
        int recognized = 0;
        ui::Point where;
        // The handler records the touch point in the card's own coordinates.
        auto tap = std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer& r) {
            ++recognized;
            where = r.location(card.get());
        });
        card->addGestureRecognizer(tap);
        window->setRootViewController(screen);
        // Cases with no change leave the function empty, hence the check before calling it.
        if (test.change) test.change(*card, *tap);

        ui::TouchDelivery::tap(*window, test.point);
        EXPECT_EQ(recognized, test.recognized);
        EXPECT_EQ(button->taps, test.buttonTaps);
        if (recognized) {
            // The card's origin is at window y 100, so (50, 150) in the window is (50, 50) in the
            // card.
            EXPECT_EQ(where, (ui::Point{test.point.x, test.point.y - 100}));
        }
        window->setRootViewController(nullptr);
    }
}

}  // namespace
}  // namespace controllers_test
