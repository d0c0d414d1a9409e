#pragma once

#include "Quelvo/Commons/ScreenSize.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <memory>

namespace commons_test {

// A key window on a screen of the design size (or another size a test asks for), with a root
// navigation controller showing one plain screen, and a driver.
class CommonsFixture : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        useScreen(375, 812);
    }
    void TearDown() override {
        if (window) window->endEditing(true);
        MainLoopFixture::TearDown();
        window.reset();
    }

    // The screen measures are fixed at first read, so a new size starts a new window.
    void useScreen(double width, double height) {
        ui::Screen::main().setBounds({0, 0, width, height});
        quelvo::ScreenSize::resetForTesting();
        screen = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>(screen);
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, width, height});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::testing::Driver>(window);
    }

    // Puts the view on the screen at the frame and lays the window out.
    template <typename V>
    std::shared_ptr<V> place(std::shared_ptr<V> view, ui::Rect frame) {
        view->setFrame(frame);
        screen->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::ViewController> screen;
    std::unique_ptr<ui::testing::Driver> driver;
};

}  // namespace commons_test
