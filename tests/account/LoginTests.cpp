/*
 * Exercises the sign-in screen on top of the host's navigation stack against the test server,
 * using the fixture's driver helpers (push, type, tap, settle, requestsTo). Each test opens a
 * fresh screen with open() and fills it through signIn() by field label and button title. It then
 * checks the error label, the request log, the progress overlay, the console, the recorder of host
 * events and the final stack. Looping tests pop the screen and settle after each case, so the next
 * case starts from the host's home alone.
 */
#include "AccountFixture.hpp"

#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextField.hpp"

#include <gtest/gtest.h>

namespace account_test {
namespace {

using quelvo::LoginViewController;

class SignIn : public AccountFixture {
protected:
    // Pushes a new screen on every call, so every call also repeats the province fetch that the
    // first test counts.
    std::shared_ptr<LoginViewController> open() {
        auto screen = std::make_shared<LoginViewController>();
        push(screen);
        return screen;
    }
    // Types what is given (nothing for an empty text) and taps the sign-in button.
    void signIn(const std::string& userName, const std::string& password) {
        if (!userName.empty()) type("SDT hoặc Email", userName);
        if (!password.empty()) type("Mật khẩu", password);
        tap("ĐĂNG NHẬP");
    }
};

TEST_F(SignIn, OpeningFetchesTheProvincesOnceAndTheLinksPushTheirScreens) {
    auto screen = open();
    // Opening alone sends the request, and a count of one shows that push and settle do not fetch
    // a second time.
    EXPECT_EQ(requestsTo("/area/province").size(), 1u);
    EXPECT_FALSE(quelvo::CommonService::shared().getAreaProvinces().empty()) << "the area picker reads them";
    tap("Đăng ký");
    EXPECT_TRUE(top<quelvo::SignUpViewController>());
    // Popping without animation and then settling puts the sign-in screen back on top before the
    // next link is tapped.
    navigation->popViewController(false);
    settle();
    tap("Quên mật khẩu?");
    EXPECT_TRUE(top<quelvo::ForgotPasswordViewController>());
    navigation->popViewController(false);
    settle();
    // The close button is reached through the screen, not by title. A null result from driver.tap
    // means nothing took the tap, as the overlay test below relies on.
    ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(screen->buttonClose())), nullptr);
    settle();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
    open();
    // The count goes from 1 to 2 because the request log was not cleared between the two openings.
    EXPECT_EQ(requestsTo("/area/province").size(), 2u) << "each new sign-in screen fetches them";
}

TEST_F(SignIn, ChecksTheFieldsInOrderAndSendsWhatWasTyped) {
    struct Case {
        const char* name;
        std::string userName, password;
        std::optional<std::string> message;  // none: the request goes out
    };
    // Each case names the first check expected to fail, so the first two rows show that the user
    // name is checked before the password. A single space counts as content, so the last case
    // passes both checks and the spaces are sent unchanged.
    const Case cases[] = {
        {"both empty", "", "", "Vui lòng nhập Số điện thoại"},
        {"no user name", "", "x", "Vui lòng nhập Số điện thoại"},
        {"no password", seededPhone, "", "Vui lòng nhập mật khẩu"},
        {"blanks are characters", " ", " ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        // Cleared after open(), so a login request left by an earlier case is never counted in
        // this one.
        server().clearRequestLog();
        signIn(c.userName, c.password);
        if (c.message) {
            EXPECT_EQ(shownError(*screen->labelError()), c.message);
            EXPECT_TRUE(requestsTo("/Authenticate/Login").empty());
        } else {
            auto sent = requestsTo("/Authenticate/Login");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(nlohmann::json::parse(sent[0].body), (nlohmann::json{{"Username", " "}, {"Password", " "}}));
        }
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(SignIn, AFailedSignInShowsItsTextKeepsTheFieldsAndSignsNobodyIn) {
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        std::string message;
    };
    // A 200 answer whose JSON has no Token field, which the screen treats like a refusal.
    devserver::Fault tokenless;
    tokenless.status = 200;
    tokenless.body = R"({"ID": 101, "Phone": "0901234567", "FullName": "Nguyễn Văn An"})";
    // A 500 answer with a body that is not JSON.
    devserver::Fault broken;
    broken.status = 500;
    broken.body = "oops";
    const Case cases[] = {
        {"the server's refusal", std::nullopt, "Tên đăng nhập hoặc mật khẩu không đúng"},
        {"an answer without a token", tokenless, "Tên đăng nhập hoặc mật khẩu không đúng"},
        {"an answer that does not decode", broken, "Tên đăng nhập hoặc mật khẩu không đúng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults left by the previous case are dropped first, so each case sees only its own.
        server().clearFaults();
        if (c.fault) server().injectFault("/Authenticate/Login", *c.fault);
        auto screen = open();
        // Cleared after opening, so the console check below sees only output from this attempt.
        console.clear();
        signIn(seededPhone, "sai-mat-khau");
        EXPECT_EQ(shownError(*screen->labelError()), c.message);
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        EXPECT_EQ(screen->usernameTextfield()->textField()->text(), seededPhone);
        EXPECT_EQ(screen->passwordTextfield()->textField()->text(), "sai-mat-khau");
        // The failure handler logs its tag together with the message, and printing the whole
        // console on failure shows what was logged instead.
        EXPECT_TRUE(console.contains("[LoginViewController.onCheckLoginFailed(with:)]") &&
                    console.contains(c.message))
            << console.text();
        EXPECT_FALSE(quelvo::UserService::shared().isLoggedIn);
        EXPECT_TRUE(recorder->events.empty());
        EXPECT_EQ(top<LoginViewController>(), screen);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(SignIn, ASecondAttemptHidesTheEarlierMessageWhileItWaits) {
    auto screen = open();
    signIn(seededPhone, "sai");
    ASSERT_TRUE(shownError(*screen->labelError()));
    // The 300 ms delay keeps the second request pending, so the state in between can be checked
    // before settle().
    server().injectFault("/Authenticate/Login", devserver::Fault{.delay = std::chrono::milliseconds(300)});
    // Tapped without settling, so the checks below see the screen while the request is still out.
    ASSERT_NE(driver.tap("ĐĂNG NHẬP"), nullptr);
    EXPECT_FALSE(shownError(*screen->labelError()));
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(driver.tap("Đăng ký"), nullptr) << "the overlay locks the screen";
    settle();
    // Once the answer arrives, the same wrong password fails again and the message is shown again.
    EXPECT_TRUE(shownError(*screen->labelError()));
}

TEST_F(SignIn, SuccessTellsTheHostOnceThenTheContainerTakesTheSignInScreensPlace) {
    auto screen = open();
    // Set inside the host callback to record which controller was on top when the host was told.
    std::shared_ptr<ui::ViewController> topAtEvent;
    recorder->didLogin = [&] { topAtEvent = navigation->topViewController(); };
    signIn(seededPhone, seededPassword);
    // The sign-in screen is still on top here, so the container replaces it only after didLogin
    // has run.
    EXPECT_EQ(topAtEvent, screen) << "the host hears first";
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0].first, "onLogin");
    const auto& record = recorder->events[0].second;
    EXPECT_EQ(record["ID"], 101);
    EXPECT_EQ(record["FullName"], "Nguyễn Văn An");
    EXPECT_EQ(record["Token"], quelvo::UserService::shared().getDataUser().Token.value());
    EXPECT_FALSE(record.contains("Message"));
    EXPECT_TRUE(quelvo::UserService::shared().isLoggedIn);
    // Only two entries remain, the host's home and a tab-bar container, so the sign-in screen has
    // been removed.
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(stack()[0], hostHome);
    EXPECT_TRUE(top<quelvo::TabBarViewController>());
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
}

TEST_F(SignIn, AfterAnExpiredSessionTheStackEndsWithTheNewContainerAlone) {
    auto expired = std::make_shared<quelvo::TabBarViewController>();
    push(expired);
    // Asking the old container's home for login pushes a sign-in screen above that container.
    expired->homeViewController()->didGotoLogin();
    settle();
    auto screen = top<LoginViewController>();
    ASSERT_TRUE(screen);
    signIn(seededPhone, seededPassword);
    // Two entries after success means both the expired container and the sign-in screen were
    // removed, and a different container now sits on top.
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(stack()[0], hostHome);
    EXPECT_NE(top<quelvo::TabBarViewController>(), expired);
    EXPECT_TRUE(top<quelvo::TabBarViewController>());
}

TEST_F(SignIn, AnAnswerThatFindsTheScreenGoneDoesNothing) {
    auto screen = open();
    server().injectFault("/Authenticate/Login", devserver::Fault{.delay = std::chrono::milliseconds(300)});
    type("SDT hoặc Email", seededPhone);
    type("Mật khẩu", seededPassword);
    ASSERT_NE(driver.tap("ĐĂNG NHẬP"), nullptr);
    // The test drops its own strong reference and pops the screen while the delayed answer is
    // still pending.
    std::weak_ptr<LoginViewController> weak = screen;
    screen.reset();
    navigation->popViewController(false);
    // One loop turn completes the pop before the expiry check, while the 300 ms answer has not yet
    // arrived.
    loop().runOneTurn();
    EXPECT_TRUE(weak.expired()) << "the presenter does not keep its screen";
    settle();
    // When the late answer lands, no host event is recorded and the stack stays at home alone.
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
}

}  // namespace
}  // namespace account_test
