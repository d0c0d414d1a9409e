/*
 * Tests controls placed straight into the fixture's window. It covers button values per state,
 * target-action events, intrinsic size and layout, and how a tap recogniser on a container shares
 * touches with a button inside it. It also covers value controls that report taps but stay silent
 * on changes made in code. Most tests attach lambdas as targets or recogniser actions that write
 * to local counters or logs. Taps are driven through the fixture's driver by title, by view or at
 * a window point.
 */
#include "platform/ui/Button.hpp"
#include "platform/ui/DatePicker.hpp"
#include "platform/ui/PageControl.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "tests/ui_controls/ControlsFixture.hpp"

#include <gtest/gtest.h>

namespace controls_test {
namespace {

using ui::ControlEvent;
using ui::ControlState;

class Buttons : public ControlsFixture {};

TEST_F(Buttons, StateValuesFallBackToNormalAndFollowTheState) {
    auto button = place(std::make_shared<ui::Button>(), {20, 20, 200, 44});
    button->setTitle("Đăng nhập");
    // Only normal and selected get titles, only disabled a colour and only highlighted an image;
    // every other state must fall back to normal.
    button->setTitle("Đã chọn", ControlState::selected);
    button->setTitleColor(ui::Color::red(), ControlState::disabled);
    auto image = std::make_shared<const ui::Image>(ui::Size{20, 20});
    button->setImage(image, ControlState::highlighted);

    struct Case {
        bool enabled, selected, highlighted;
        const char* title;
        std::shared_ptr<const ui::Color> color;
        bool image;
    };
    // Each row sets enabled, selected and highlighted, then expects the title, title colour and
    // whether the highlighted image shows.
    const Case cases[] = {
        {true, false, false, "Đăng nhập", ui::Color::white(), false},
        {true, true, false, "Đã chọn", ui::Color::white(), false},
        {false, false, false, "Đăng nhập", ui::Color::red(), false},
        {true, false, true, "Đăng nhập", ui::Color::white(), true},
        // A combined state with no value of its own takes the selected one first.
        {true, true, true, "Đã chọn", ui::Color::white(), false},
    };
    for (const auto& c : cases) {
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        button->setHighlighted(c.highlighted);
        // Titles repeat across rows, so a failure names the expected title rather than the row.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(button->currentTitle(), c.title);
        // The label must follow currentTitle, not only the getter.
        EXPECT_EQ(button->titleLabel()->text(), c.title);
        EXPECT_EQ(*button->currentTitleColor(), *c.color);
        EXPECT_EQ(button->imageView()->image() == image, c.image);
    }
}

TEST_F(Buttons, TapSendsTouchDownThenTouchUpInsideAndADisabledButtonLetsTheTapThrough) {
    auto button = place(std::make_shared<ui::Button>(), {20, 20, 200, 44});
    button->setTitle("OK");
    std::vector<std::string> log;
    button->addTarget(ControlEvent::touchDown, [&] { log.push_back("down"); });
    // Logs whether the button is still highlighted when the up target runs; the expected 0 shows
    // highlighting ends before it.
    button->addTarget(ControlEvent::touchUpInside, [&] { log.push_back("up " + std::to_string(button->isHighlighted())); });
    // Registered for two events at once; a tap fires it on touch-up only.
    button->addTarget(ControlEvent::touchUpInside | ControlEvent::valueChanged, [&] { log.push_back("second"); });

    // Targets run in registration order: down, then both touch-up targets.
    EXPECT_EQ(driver->tap("OK"), button);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up 0", "second"}));

    log.clear();
    button->setEnabled(false);
    // A disabled button is not the tap's receiver and fires no targets.
    EXPECT_EQ(driver->tap("OK"), nullptr);
    EXPECT_TRUE(log.empty());

    button->setEnabled(true);
    // Removes every target registered for touch-up-inside, including the one also listening for
    // value-changed, so only touch-down is left.
    button->removeTargets(ControlEvent::touchUpInside);
    driver->tap("OK");
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

TEST_F(Buttons, IntrinsicSizeIsImageAndTitleWithinContentInsets) {
    auto button = place(std::make_shared<ui::Button>(), {0, 0, 200, 60});
    button->titleLabel()->setFont(ui::Font::systemFont(16));
    button->setTitle("Mua");
    button->setImage(std::make_shared<const ui::Image>(ui::Size{20, 30}));
    button->setContentEdgeInsets({5, 10, 5, 10});
    ui::Size title = button->titleLabel()->intrinsicContentSize();
    // Width is the image's 20, the title and the left and right insets 10 + 10; height is the
    // image's 30 plus 5 + 5, the image being the taller part here.
    EXPECT_EQ(button->intrinsicContentSize(), (ui::Size{20 + title.width + 20, 30 + 10}));

    // Title insets of left -20 and right 20 move the title 20 points left without changing its
    // width.
    button->setTitleEdgeInsets({0, -20, 0, 20});
    button->layoutIfNeeded();
    // Centred as a pair, then the title moved left by the image's width.
    double start = 10 + (180 - 20 - title.width) / 2;
    EXPECT_DOUBLE_EQ(button->imageView()->frame().minX(), start);
    // Normally the title starts after the image at start + 20; the -20 inset puts it at start,
    // over the image.
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().minX(), start + 20 - 20);
}

// A tap recogniser on a container, a button inside it, and a plain area beside the button.
TEST_F(Buttons, TapRecogniserRules) {
    // One row per case: whether the tap lands on the button, the container's interaction flag, the
    // recogniser's and button's enabled flags, and the expected counts.
    struct Case {
        const char* name;
        bool tapButton;
        bool containerInteraction;
        bool recognizerEnabled;
        bool buttonEnabled;
        int buttonTaps;
        int recognized;
    };
    const Case cases[] = {
        {"plain area fires the recogniser", false, true, true, true, 0, 1},
        {"a button inside keeps its touch", true, true, true, true, 1, 0},
        {"a disabled button lets the recogniser have it", true, true, true, false, 0, 1},
        {"a disabled recogniser never fires", false, true, false, true, 0, 0},
        {"interaction off: neither fires", false, false, true, true, 0, 0},
        {"interaction off: not through the button either", true, false, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The container covers window y 100 to 300; the button inside it spans window x 10 to 110
        // and y 110 to 150.
        auto container = place(std::make_shared<ui::View>(), {0, 100, 375, 200});
        auto button = place(std::make_shared<ui::Button>(), {10, 10, 100, 40}, container.get());
        int buttonTaps = 0, recognized = 0;
        button->addTarget(ControlEvent::touchUpInside, [&] { ++buttonTaps; });
        auto recognizer = std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++recognized; });
        container->addGestureRecognizer(recognizer);
        recognizer->setEnabled(c.recognizerEnabled);
        container->setUserInteractionEnabled(c.containerInteraction);
        button->setEnabled(c.buttonEnabled);

        // (50, 130) hits the button; (300, 250) hits only the plain container area.
        driver->tapAt(c.tapButton ? ui::Point{50, 130} : ui::Point{300, 250});
        EXPECT_EQ(buttonTaps, c.buttonTaps);
        EXPECT_EQ(recognized, c.recognized);
        // Removed so each case starts with a fresh container in the window.
        container->removeFromSuperview();
    }
}

// Taps change the value and send value-changed; the same change made in code sends nothing.
TEST_F(Buttons, ValueControlsReportTapsButNotCode) {
    auto onOff = place(std::make_shared<ui::Switch>(), {10, 10, 51, 31});
    auto pages = place(std::make_shared<ui::PageControl>(), {10, 100, 200, 26});
    pages->setNumberOfPages(3);
    std::vector<std::string> log;
    onOff->addTarget(ControlEvent::valueChanged, [&] { log.push_back("switch " + std::to_string(onOff->isOn())); });
    pages->addTarget(ControlEvent::valueChanged, [&] { log.push_back("page " + std::to_string(pages->currentPage())); });

    // Values set in code send no value-changed events.
    onOff->setOn(true);
    pages->setCurrentPage(2);
    // Out of range for three pages, so the control stays on page 2, the last.
    pages->setCurrentPage(7);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pages->currentPage(), 2);

    // The switch, turned on in code above, flips to off.
    driver->tap(onOff);
    // The page control spans x 10 to 210, centred at 110, which decides the halves named below.
    driver->tapAt({20, 110});   // left half: back one page
    driver->tapAt({200, 110});  // right half: forward again
    driver->tapAt({200, 110});  // already on the last page
    // The tap on the last page changes nothing and sends nothing, so the log has only three
    // entries.
    EXPECT_EQ(log, (std::vector<std::string>{"switch 0", "page 1", "page 2"}));

    auto picker = place(std::make_shared<ui::DatePicker>(), {0, 300, 320, 216});
    picker->setMinimumDate(foundation::Date(1000));
    int changes = 0;
    picker->addTarget(ControlEvent::valueChanged, [&] { ++changes; });
    // Set in code: no event.
    picker->setDate(foundation::Date(2000));
    // A user-style selection below the minimum is raised to the minimum and reports one change.
    picker->selectDate(foundation::Date(5));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker->date(), foundation::Date(1000));
    // Wheels is the style when none is set.
    EXPECT_EQ(picker->datePickerStyle(), ui::DatePickerStyle::wheels);
}

}  // namespace
}  // namespace controls_test
