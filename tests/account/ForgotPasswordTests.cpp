/*
 * Drives the password-reset screen, pushed above the sign-in screen, through its two steps against
 * the seeded test server: step one checks the phone number and asks the server for a code, step
 * two checks the code and both passwords and posts them with the challenge's key. Each test types
 * and taps through the driver, then reads the error label, the popups and the server's request
 * log; two tests make the server drop the connection or answer without a key.
 */
#include "AccountFixture.hpp"

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/ForgotPasswordViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/StackView.hpp"

#include <gtest/gtest.h>

namespace account_test {
namespace {

using quelvo::ForgotPasswordViewController;

class PasswordReset : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Sign-in goes under the reset screen so a finished reset has a screen to go back to,
        // which the successful-reset test checks.
        push(std::make_shared<quelvo::LoginViewController>());
        push(screen);
        // Requests made while the screens were pushed are cleared, so each test's log starts with
        // its own.
        server().clearRequestLog();
    }
    void sendPhone(const std::string& phone) {
        // The phone field is found by its placeholder; type and tap each settle the main loop
        // before returning.
        type("SDT", phone);
        tap("XÁC NHẬN");
    }
    // Step 2 with the code the server last sent to the seeded phone.
    void toStepTwo() {
        sendPhone(seededPhone);
        ASSERT_TRUE(driver.isVisible(*screen->otpTextfield()));
    }
    nlohmann::json lastCompleteBody() {
        auto sent = requestsTo("/customer/resetPassword/complete");
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body);
    }
    // The popup's message, dismissed with its OK.
    void expectPopup(const std::string& message) {
        // Checks the message is on screen, closes it with OK, then checks it is gone.
        EXPECT_TRUE(driver.findByText(message)) << message;
        tap("OK");
        EXPECT_FALSE(driver.findByText(message));
    }

    std::shared_ptr<ForgotPasswordViewController> screen = std::make_shared<ForgotPasswordViewController>();
};

TEST_F(PasswordReset, StepOneChecksThePhoneAndSendsItAsTyped) {
    struct Case {
        const char* name;
        std::string typed;
        std::optional<std::string> message;  // none: sent, and the server refuses it
    };
    // Typed input stops at ten characters: the eleven-digit case goes out as 0999999999 and the
    // ten letters go out unchanged, so only the empty and short cases stop before the server.
    const Case cases[] = {
        {"empty", "", "Vui lòng nhập Số điện thoại"},
        {"nine digits", "090123456", "Vui lòng nhập đúng định dạng Số điện thoại"},
        {"an eleventh character is dropped", "09999999999", std::nullopt},
        {"ten characters of any kind", "abcdefghij", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The field keeps its text between cases, so it is cleared, and the log is reset so `sent`
        // holds only this case's request.
        ASSERT_TRUE(ui::testing::clear(driver, screen->phoneTextfield()->textField()));
        server().clearRequestLog();
        sendPhone(c.typed);
        auto sent = server().requestLog();
        if (c.message) {
            EXPECT_EQ(shownError(*screen->labelError()), c.message);
            EXPECT_TRUE(sent.empty());
            continue;
        }
        EXPECT_FALSE(shownError(*screen->labelError()));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].target, "/customer/resetPassword?phone=" + c.typed.substr(0, 10));
        // Neither sent number is registered on the server, so each case ends at its refusal popup
        // and stays on step one.
        expectPopup("Số điện thoại chưa được đăng ký");
        EXPECT_FALSE(driver.isVisible(*screen->otpTextfield())) << "still step 1";
    }
    // A paste takes one character off only: the rest is still too long.
    ASSERT_TRUE(ui::testing::clear(driver, screen->phoneTextfield()->textField()));
    ASSERT_TRUE(ui::testing::paste(driver, screen->phoneTextfield()->textField(), "09012345678901"));
    EXPECT_EQ(screen->phoneTextfield()->textField()->text(), "0901234567890");
    tap("XÁC NHẬN");
    EXPECT_EQ(shownError(*screen->labelError()), "Vui lòng nhập đúng định dạng Số điện thoại");
}

TEST_F(PasswordReset, TheCodeTurnsTheScreenToStepTwoOnALaterTurn) {
    type("SDT", seededPhone);
    // Tapping without settling lets the test catch the turn between the overlay hiding and the
    // screen switching to step two.
    ASSERT_NE(driver.tap("XÁC NHẬN"), nullptr);
    ASSERT_TRUE(waitFor([&] { return !ui::ProgressHUD::isVisible(); }));
    EXPECT_TRUE(driver.isVisible(*screen->phoneTextfield())) << "the overlay goes first";
    settle();
    EXPECT_FALSE(driver.isVisible(*screen->phoneTextfield()));
    for (const char* shown : {"Nhập mã OTP", "Gửi lại mã", "Mật khẩu mới", "Xác nhận mật khẩu", "CẬP NHẬT"})
        EXPECT_TRUE(driver.findByText(shown)) << shown;
    EXPECT_EQ(screen->buttonLoginNow()->superview(), screen->view());
    EXPECT_EQ(screen->buttonLoginNow()->titleColor(ui::ControlState::normal), quelvo::Colors::white());
    EXPECT_GT(screen->buttonUpdate()->frame().minY(), screen->contentLoginView()->frame().maxY());
    EXPECT_GT(screen->buttonLoginNow()->frame().minY(), screen->buttonUpdate()->frame().maxY());
}

TEST_F(PasswordReset, StepTwoChecksItsFieldsInOrderAndTheConfirmationMustMatch) {
    toStepTwo();
    struct Case {
        std::string otp, password, confirmation;
        std::string message;
    };
    // Each case fills one more field than the last, so the message names the first empty field in
    // the order code, password, confirmation; the last case differs only in the confirmation.
    const Case cases[] = {
        {"", "", "", "Vui lòng nhập mã OTP"},
        {"1234", "", "", "Vui lòng nhập mật khẩu mới"},
        {"1234", "Moi#2024", "", "Vui lòng nhập lại mật khẩu mới"},
        {"1234", "Moi#2024", "Moi#2025", "Mật khẩu xác nhận không khớp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const auto& [field, text] : {std::pair{screen->otpTextfield(), c.otp},
                                          std::pair{screen->newPasswordTextfield(), c.password},
                                          std::pair{screen->confirmPasswordTextfield(), c.confirmation}}) {
            // All three fields are cleared in every case and only non-empty texts are typed.
            ASSERT_TRUE(ui::testing::clear(driver, field));
            if (!text.empty()) {
                ASSERT_TRUE(ui::testing::type(driver, field, text));
            }
        }
        tap("CẬP NHẬT");
        EXPECT_EQ(shownError(*screen->labelError()), c.message);
        EXPECT_TRUE(driver.isVisible(*screen->labelError())) << "the step-2 messages show in the card";
        EXPECT_TRUE(requestsTo("/customer/resetPassword/complete").empty());
    }
}

TEST_F(PasswordReset, AWrongCodeFailsWithTheFixedTextAndTheResentCodeSetsThePassword) {
    toStepTwo();
    // Picks a code certain to differ from the one just sent: 1111 when the server sent 0000, else
    // 0000.
    std::string wrong = server().lastOtp(seededPhone) == "0000" ? "1111" : "0000";
    type("Nhập mã OTP", wrong);
    type("Mật khẩu mới", "Moi#2024");
    type("Xác nhận mật khẩu", "Moi#2024");
    tap("CẬP NHẬT");
    expectPopup("Đã có lỗi xảy ra. Vui lòng thực hiện lại");
    EXPECT_EQ(screen->otpTextfield()->text(), wrong) << "the fields keep their text";
    std::string wrongKey = lastCompleteBody()["RefKey"];
    EXPECT_FALSE(wrongKey.empty());

    server().clearRequestLog();
    tap("Gửi lại mã");
    // The resend goes to the same reset endpoint with the seeded phone, exactly once.
    ASSERT_EQ(requestsTo("/customer/resetPassword?phone=" + seededPhone).size(), 1u) << "the same number again";
    ASSERT_TRUE(ui::testing::clear(driver, screen->otpTextfield()));
    type("Nhập mã OTP", server().lastOtp(seededPhone).value());
    tap("CẬP NHẬT");
    auto body = lastCompleteBody();
    EXPECT_NE(body["RefKey"], wrongKey) << "the new challenge's key";
    // The body holds exactly these three keys; RefKey is copied from the body itself because its
    // value is checked on the line above.
    EXPECT_EQ(body, (nlohmann::json{{"OTP", server().lastOtp(seededPhone).value_or("?")},
                                    {"RefKey", body["RefKey"]},
                                    {"Password", "Moi#2024"}}));
    expectPopup("Đổi mật khẩu thành công");
    EXPECT_TRUE(top<quelvo::LoginViewController>()) << "back to sign-in";
    EXPECT_FALSE(quelvo::UserService::shared().isLoggedIn) << "a reset signs nobody in";
}

// A connection dropped before any answer must not make the code go out twice: one tap, one request,
// one failure.
TEST_F(PasswordReset, ADroppedConnectionSendsTheNumberOnceAndFailsOnce) {
    // A GET first leaves a kept-alive connection that the request could otherwise go out on.
    bool provincesLoaded = false;
    quelvo::CommonAPIService::getProvinceData([&](std::optional<bool>) { provincesLoaded = true; });
    ASSERT_TRUE(waitFor([&] { return provincesLoaded; }));
    // The server drops the connection on the reset request instead of answering.
    server().injectFault("/customer/resetPassword", devserver::Fault{.dropConnection = true});
    server().clearRequestLog();
    sendPhone(seededPhone);
    EXPECT_EQ(requestsTo("/customer/resetPassword?phone=" + seededPhone).size(), 1u);
    expectPopup("Vui lòng thực hiện lại");
    EXPECT_TRUE(driver.isVisible(*screen->phoneTextfield())) << "still step 1";
}

TEST_F(PasswordReset, AChallengeWithoutAKeySendsAnEmptyKey) {
    // The challenge answers 200 with an empty object, so the screen still moves to step two but
    // holds no key.
    server().injectFault("/customer/resetPassword", devserver::Fault{.status = 200, .body = "{}"});
    toStepTwo();
    type("Nhập mã OTP", "1");
    type("Mật khẩu mới", "x");
    type("Xác nhận mật khẩu", "x");
    tap("CẬP NHẬT");
    // Without a key the completion request carries an empty string rather than leaving the field
    // out, and the server's refusal shows the failure popup.
    EXPECT_EQ(lastCompleteBody()["RefKey"], "");
    expectPopup("Đã có lỗi xảy ra. Vui lòng thực hiện lại");
}

}  // namespace
}  // namespace account_test
