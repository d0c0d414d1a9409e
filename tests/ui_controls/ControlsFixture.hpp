/*
 * Gives each control test a key window on a 375 by 812 screen, a driver over it and a helper to
 * place views, on top of the shared main-loop fixture. SetUp must run before any helper. TearDown
 * forces any editing to end and removes every keyboard observer the test added, before the loop
 * fixture itself is torn down.
 */
#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace controls_test {

// A key window on the 375 × 812 screen, a fresh keyboard and a driver.
class ControlsFixture : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::testing::Driver>(window);
    }
    void TearDown() override {
        window->endEditing(true);
        for (auto& token : observers) foundation::NotificationCenter::shared().removeObserver(token);
        MainLoopFixture::TearDown();
    }

    // Sets the frame, adds the view to the given parent or else the window, and returns the same
    // pointer with its own type so calls chain.
    template <typename V>
    std::shared_ptr<V> place(std::shared_ptr<V> view, ui::Rect frame, ui::View* parent = nullptr) {
        view->setFrame(frame);
        (parent ? *parent : *window).addSubview(view);
        return view;
    }

    // Records every keyboard notification as "name height" in `log`.
    void observeKeyboard(std::vector<std::string>& log) {
        for (auto& name : {ui::keyboardWillShowNotification, ui::keyboardDidShowNotification,
                           ui::keyboardWillHideNotification, ui::keyboardDidHideNotification}) {
            // The lambda holds log by reference, so the log must outlive the test body; the tokens
            // kept here are removed in TearDown.
            observers.push_back(foundation::NotificationCenter::shared().addObserver(
                name, nullptr, [&log](const foundation::Notification& note) {
                    // Writes "?" instead of a height when the notification carries no end frame.
                    auto frame = note.userInfoValue<ui::Rect>(ui::keyboardFrameEndUserInfoKey);
                    log.push_back(note.name + " " + (frame ? std::to_string(int(frame->height())) : "?"));
                }));
        }
    }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::testing::Driver> driver;
    std::vector<std::shared_ptr<foundation::NotificationCenter::ObserverToken>> observers;
};

}  // namespace controls_test
