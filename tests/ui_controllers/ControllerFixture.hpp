/*
 * Shared base for the controller tests: every fixture gets a key window, a driver, console capture
 * and one Log that Recorder screens append to as "Name.event". Recorder turns appearance callbacks
 * into log lines, and Target is a tappable view whose text is what the driver's text lookups and
 * screen dumps show. Tests build screens with screen(), install them with showInNavigation, and
 * move the virtual clock with advance() through the MainLoopFixture loop.
 */
#pragma once

#include "platform/foundation/Console.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace controllers_test {

using Log = std::vector<std::string>;

// A screen that writes its life cycle into a shared log as "Name.event".
class Recorder : public ui::ViewController {
public:
    Recorder(std::string name, std::shared_ptr<Log> log) : name(std::move(name)), log(std::move(log)) {}

    void viewDidLoad() override { write("didLoad"); }
    void viewWillAppear(bool) override { write("willAppear"); }
    void viewDidAppear(bool) override { write("didAppear"); }
    void viewWillDisappear(bool) override { write("willDisappear"); }
    void viewDidDisappear(bool) override { write("didDisappear"); }

    std::string name;
    std::shared_ptr<Log> log;

private:
    // All Recorders made by one fixture share this log, so entries from different screens
    // interleave in the order the callbacks fire.
    void write(const char* event) { log->push_back(name + "." + event); }
};

// A view that takes taps, showing a text.
class Target : public ui::View {
public:
    Target(std::string text, ui::Rect frame, std::function<void()> action = {})
        : ui::View(frame), text(std::move(text)), action(std::move(action)) {}

    std::string debugText() const override { return text; }
    // Always claims the tap, counting it and running the optional action, so a Target ends the
    // tap's search for a handler.
    bool handleTap(ui::Point) override {
        ++taps;
        if (action) action();
        return true;
    }

    std::string text;
    std::function<void()> action;
    int taps = 0;
};

// A key window on the 375 × 812 screen, a virtual clock and a console capture.
class ControllerFixture : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The root is cleared before the base teardown runs, so controllers leave the window while
        // the main-loop fixture is still in place.
        window->setRootViewController(nullptr);
        MainLoopFixture::TearDown();
    }

    std::shared_ptr<Recorder> screen(const std::string& name) { return std::make_shared<Recorder>(name, log); }
    // A navigation controller with `root`, as the window's root, settled.
    std::shared_ptr<ui::NavigationController> showInNavigation(const std::shared_ptr<ui::ViewController>& root) {
        auto nav = std::make_shared<ui::NavigationController>(root);
        window->setRootViewController(nav);
        // Running until idle finishes the first appearance, and clearing the log afterwards leaves
        // only what the test itself causes.
        loop().runUntilIdle();
        log->clear();
        return nav;
    }
    void advance(double seconds) {
        // Seconds are turned into dispatch::Duration with duration_cast, which truncates any part
        // finer than one tick.
        loop().advance(std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(seconds)));
    }
    // Reads the main dispatch clock as a count of seconds.
    double now() const { return std::chrono::duration<double>(dispatch::main().now()).count(); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<ui::Window> window;
    ui::testing::Driver driver;
    foundation::Console::Capture console;
};

}  // namespace controllers_test
