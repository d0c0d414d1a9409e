/*
 * Drives the shared popup helper on the fixture's key window and checks when it appears, which
 * texts show, how its box is laid out and when callbacks run. Each form is shown from a caller's
 * turn and appears only after one main-loop turn. The tapped button's callback runs only after the
 * dismissal finishes, which the record helper proves by noting whether a popup was still
 * presented. Without a window nothing is presented, and decoding the popup from an archive ends
 * the process.
 */
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Label.hpp"
#include "tests/commons/CommonsFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace commons_test {
namespace {

using quelvo::CommonPopup;
using Log = std::vector<std::string>;

class Popup : public CommonsFixture {
protected:
    bool shows(std::string_view text) const { return driver->findByText(text) != nullptr; }
    std::shared_ptr<ui::ViewController> presented() const { return screen->presentedViewController(); }
    // A callback that records its name and whether the popup was still there when it ran.
    std::function<void()> record(std::string name) {
        // The lambda captures this, so it must not outlive the fixture; checking presented() when
        // it runs is what tells the two orders apart.
        return [this, name] { log.push_back(name + (presented() ? " while shown" : " after dismissal")); };
    }
    Log log;
};

// One table row: how to show the popup, texts that must and must not be found, the text to tap,
// and the single log entry expected.
struct Form {
    const char* name;
    std::function<void(Popup&, std::function<void()> ok, std::function<void()> cancel)> show;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
    const char* tap;
    const char* expected;
};

TEST_F(Popup, EachFormShowsItsButtonsOnALaterTurnAndRunsTheTappedOnesCallbackAfterDismissal) {
    const Form forms[] = {
        {"only OK, the title unseen",
         [](Popup&, auto ok, auto) { CommonPopup::showAlertOnlyOk("Đã lưu địa chỉ", "Thông báo", ok); },
         {"Đã lưu địa chỉ", "OK"}, {"Thông báo", "cancel_button"}, "OK", "ok after dismissal"},
        {"two titles, Cancel tapped",
         [](Popup&, auto ok, auto cancel) {
             CommonPopup::showAlertWith("Đặt hàng", "Tiếp tục mua sắm", "Đã thêm vào giỏ hàng", ok, cancel);
         },
         {"Đã thêm vào giỏ hàng", "Đặt hàng", "Tiếp tục mua sắm"}, {"OK"}, "Tiếp tục mua sắm",
         "cancel after dismissal"},
        {"empty titles fall back",
         [](Popup&, auto ok, auto cancel) { CommonPopup::showAlertWith("", "", "Xoá địa chỉ?", ok, cancel); },
         {"Xoá địa chỉ?", "ok_button", "cancel_button"}, {}, "ok_button", "ok after dismissal"},
        {"OK and Cancel",
         [](Popup&, auto ok, auto cancel) { CommonPopup::showAlert("Tiếp tục?", ok, cancel); },
         {"Tiếp tục?", "OK", "cancel_button"}, {}, "OK", "ok after dismissal"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The log is shared across forms, so it is cleared for each row to keep one form's entry
        // out of the next comparison.
        log.clear();
        form.show(*this, record("ok"), record("cancel"));
        // Nothing is presented synchronously; runOneTurn brings the popup up, and runUntilIdle
        // finishes presenting it before any text is searched.
        EXPECT_FALSE(presented()) << "shown before the caller's turn ended";
        driver->runOneTurn();
        EXPECT_TRUE(std::dynamic_pointer_cast<CommonPopup>(presented()));
        driver->runUntilIdle();
        for (const auto& text : form.shown) EXPECT_TRUE(shows(text)) << text;
        for (const auto& text : form.notShown) EXPECT_FALSE(shows(text)) << text;

        ASSERT_TRUE(driver->tap(form.tap));
        // The tap only starts the dismissal; an entry here would mean the callback ran while the
        // popup was still up.
        EXPECT_TRUE(log.empty()) << "ran before the dismissal finished";
        driver->runUntilIdle();
        EXPECT_EQ(log, (Log{form.expected}));
        EXPECT_FALSE(presented());
    }
}

TEST_F(Popup, OkWithoutACallbackOnlyDismisses) {
    CommonPopup::showAlertOnlyOk("Có lỗi xảy ra");
    driver->runUntilIdle();
    ASSERT_TRUE(driver->tap("OK"));
    driver->runUntilIdle();
    EXPECT_FALSE(presented());
    EXPECT_FALSE(shows("Có lỗi xảy ra"));
}

// A white box of 300 points in the middle of a dimmed screen; a long message makes it taller,
// never wider, with Cancel left of OK.
TEST_F(Popup, TheBoxKeepsItsWidthAndGrowsWithTheMessage) {
    CommonPopup::showAlertWith("Đồng ý", "Trở lại", "Ngắn", {}, {});
    driver->runUntilIdle();
    auto popup = std::dynamic_pointer_cast<CommonPopup>(presented());
    ASSERT_TRUE(popup);
    auto box = driver->visibleRect(*popup->contentAlertView());
    EXPECT_DOUBLE_EQ(box.width(), 300);
    // The fixture's screen is 375 by 812, so these midpoints put the box in the centre on both
    // axes.
    EXPECT_DOUBLE_EQ(box.midX(), 375.0 / 2);
    EXPECT_DOUBLE_EQ(box.midY(), 812.0 / 2);
    EXPECT_GE(box.height(), 100);
    EXPECT_LT(driver->visibleRect(*driver->findByText("Trở lại")).midX(),
              driver->visibleRect(*driver->findByText("Đồng ý")).midX());
    ASSERT_TRUE(driver->tap("Trở lại"));
    driver->runUntilIdle();

    std::string longMessage;
    for (int i = 0; i < 40; ++i) longMessage += "Đơn hàng của bạn đã được ghi nhận. ";
    CommonPopup::showAlertOnlyOk(longMessage);
    driver->runUntilIdle();
    auto tall = driver->visibleRect(*std::dynamic_pointer_cast<CommonPopup>(presented())->contentAlertView());
    EXPECT_DOUBLE_EQ(tall.width(), 300);
    // Forty repeats force wrapping, and because the width stays at 300 the extra text can only
    // raise the height, here to more than three times the short box.
    EXPECT_GT(tall.height(), box.height() * 3);
    EXPECT_DOUBLE_EQ(tall.midY(), 812.0 / 2);
}

TEST_F(Popup, WithoutAWindowNothingIsShownAndNoCallbackEverRuns) {
    // With the window and the driver gone there is nowhere to present, so the loop is run directly
    // through loop() instead of through the driver.
    window.reset();
    driver.reset();
    CommonPopup::showAlertWith("Đồng ý", "Trở lại", "Đăng xuất?", record("ok"), record("cancel"));
    loop().runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(log.empty());
}

TEST(PopupDeathTest, IsNeverMadeFromAnArchive) {
    // The threadsafe style re-executes the test binary to run the death statement instead of
    // forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ui::Coder coder("Main");
            coder.decode<CommonPopup>();
        },
        "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace commons_test
