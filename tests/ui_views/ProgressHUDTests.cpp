/*
 * Drives the shared progress HUD against a key window on a stepped main loop. The tests check its
 * centred placement, its fade-out timing, a show that interrupts a fade, and that taps pass
 * through it. Loop time moves only when advance steps the fixture. TearDown dismisses the HUD and
 * drains the loop, so the shared HUD carries no state into the next test.
 */
#include "platform/ui/ProgressHUD.hpp"

#include "platform/ui/TouchDelivery.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class ProgressHUDTest : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        // The window is made key before any show, since the HUD is expected to attach to the key
        // window.
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        ui::ProgressHUD::dismiss();
        loop().runUntilIdle();
        MainLoopFixture::TearDown();
    }
    void advance(double seconds) {
        // duration_cast turns fractional seconds into the loop's own duration type.
        loop().advance(std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(seconds)));
    }

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
};

TEST_F(ProgressHUDTest, ShowsCentredInTheKeyWindowAndLeavesAfterTheFade) {
    const auto& hud = ui::ProgressHUD::shared();
    ui::ProgressHUD::show();
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(hud->superview(), window);
    // Centring a 50x50 HUD in 375x812 gives (375−50)/2 = 162.5 and (812−50)/2 = 381.
    EXPECT_EQ(hud->frame(), (ui::Rect{162.5, 381, 50, 50}));
    EXPECT_EQ(hud->layer().cornerRadius(), 14);

    ui::ProgressHUD::dismiss();
    // isVisible turns false at once on dismiss, while the view stays attached until the fade ends.
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    advance(ui::ProgressHUD::fadeDuration / 2);
    EXPECT_EQ(hud->superview(), window) << "still fading out";
    advance(ui::ProgressHUD::fadeDuration);
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST_F(ProgressHUDTest, AShowDuringTheFadeOutKeepsIt) {
    ui::ProgressHUD::show();
    ui::ProgressHUD::dismiss();
    // This show lands before the fade finishes. After a second of loop time the HUD is still
    // attached at full alpha.
    ui::ProgressHUD::show();
    advance(1);
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(ui::ProgressHUD::shared()->superview(), window);
    EXPECT_EQ(ui::ProgressHUD::shared()->alpha(), 1);
}

TEST_F(ProgressHUDTest, LetsTouchesThrough) {
    struct Target : ui::View {
        using ui::View::View;
        // The comma expression counts the tap, then reports it handled.
        bool handleTap(ui::Point) override { return ++taps, true; }
        int taps = 0;
    };
    auto target = std::make_shared<Target>(window->bounds());
    window->addSubview(target);
    ui::ProgressHUD::show();
    // The window centre lies inside the HUD's frame, yet delivery returns the target beneath it.
    EXPECT_EQ(ui::TouchDelivery::tap(*window, {187.5, 406}), target);
    EXPECT_EQ(target->taps, 1);
}

}  // namespace
