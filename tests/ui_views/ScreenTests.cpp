/*
 * Checks the process-wide Screen, Device and Application singletons. Screen and Device have
 * default values, take new values through setters, and return to the defaults on reset. The
 * application lists only shown windows, tracks one key window, and does not keep windows alive.
 * The first test resets what it changed, because the singletons outlive each test.
 */
#include "platform/ui/Application.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Window.hpp"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace {

TEST(ScreenAndDevice, AreSettableAndReset) {
    auto& screen = ui::Screen::main();
    EXPECT_EQ(screen.bounds(), (ui::Rect{0, 0, 375, 812}));
    EXPECT_EQ(screen.scale(), 3);
    screen.setBounds({0, 0, 414, 896});
    // A freshly made Window takes the screen's current bounds as its frame.
    EXPECT_EQ(ui::Window().frame(), (ui::Rect{0, 0, 414, 896})) << "a window fills the screen";
    screen.reset();
    EXPECT_EQ(screen.bounds(), (ui::Rect{0, 0, 375, 812}));

    auto& device = ui::Device::current();
    // uname fills machine with the host's hardware name, which Device reports as its default model
    // identifier.
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(device.modelIdentifier(), names.machine);
    device.setModelIdentifier("iPhone12,1");
    device.setUserInterfaceIdiom(ui::UserInterfaceIdiom::pad);
    EXPECT_EQ(device.modelIdentifier(), "iPhone12,1");
    // reset restores both the model identifier and the idiom, which is phone by default.
    device.reset();
    EXPECT_EQ(device.modelIdentifier(), names.machine);
    EXPECT_EQ(device.userInterfaceIdiom(), ui::UserInterfaceIdiom::phone);
}

TEST(Windows, OneKeyWindowAtATimeAndWindowsAreNotKeptAlive) {
    auto& app = ui::Application::shared();
    EXPECT_EQ(app.keyWindow(), nullptr);
    auto first = std::make_shared<ui::Window>();
    auto second = std::make_shared<ui::Window>();
    EXPECT_TRUE(app.windows().empty()) << "a window joins the list when shown";

    first->makeKeyAndVisible();
    second->makeKeyAndVisible();
    EXPECT_EQ(app.windows(), (std::vector<std::shared_ptr<ui::Window>>{first, second}));
    EXPECT_EQ(app.keyWindow(), second);
    EXPECT_FALSE(first->isKeyWindow());

    first->makeKey();
    EXPECT_EQ(app.keyWindow(), first);
    EXPECT_EQ(app.windows().size(), 2u) << "making key again does not list the window twice";

    // Dropping the last owner of first clears the key window and drops it from the list.
    first.reset();
    EXPECT_EQ(app.keyWindow(), nullptr);
    EXPECT_EQ(app.windows(), (std::vector<std::shared_ptr<ui::Window>>{second}));
}

}  // namespace
