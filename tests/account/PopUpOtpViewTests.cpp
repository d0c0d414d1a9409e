/*
 * Tests the four-box OTP popup presented over the host's home screen. The fixture gets a real
 * challenge by signing up an unregistered phone through LoginService, then shows the popup with
 * the static showPopup. Each completion value is recorded together with whether the popup had
 * already been dismissed at that moment. Keys go into the popup's text field. boxes() reads the
 * four labels back as one string, and verifications() decodes every body posted to the verify
 * endpoint.
 */
#include "AccountFixture.hpp"

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/ViewControllers/Authenticate/PopUpOtpView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

#include <gtest/gtest.h>

namespace account_test {
namespace {

using quelvo::PopUpOtpView;
using quelvo::ResponseOTP;

const std::string newPhone = "0355000111";

class CodePopup : public AccountFixture {
protected:
    // The challenge the server answers to a sign-up of a new customer.
    ResponseOTP signUpChallenge() {
        quelvo::SignUpParam param;
        param.Phone = newPhone;
        param.Password = "MatKhau#1";
        param.FirstName = "Đỗ";
        param.LastName = "Thu Hà";
        std::optional<ResponseOTP> challenge;
        // A missing answer becomes an empty ResponseOTP so that waitFor still finishes; the RefKey
        // check below then fails instead.
        quelvo::LoginService::requestSignUp(param, [&](std::optional<bool>, std::optional<ResponseOTP> answer) {
            challenge = answer.value_or(ResponseOTP{});
        });
        EXPECT_TRUE(waitFor([&] { return challenge.has_value(); }));
        EXPECT_TRUE(challenge && challenge->RefKey);
        return challenge.value_or(ResponseOTP{});
    }
    // Shows the popup over the host's screen; nothing is on screen before a later turn.
    std::shared_ptr<PopUpOtpView> show(const std::optional<ResponseOTP>& challenge) {
        // showPopup presents on a later turn, hence the null check before settle() and the cast of
        // the presented controller after it.
        PopUpOtpView::showPopup(challenge, [this](std::optional<bool> confirmed) {
            completions.push_back(confirmed);
            // True only when the popup was already dismissed when the completion ran.
            popupGoneAtCompletion = hostHome->presentedViewController() == nullptr;
        });
        EXPECT_EQ(hostHome->presentedViewController(), nullptr);
        settle();
        auto popup = std::dynamic_pointer_cast<PopUpOtpView>(hostHome->presentedViewController());
        EXPECT_TRUE(popup);
        return popup;
    }
    std::string boxes(PopUpOtpView& popup) {
        std::string shown;
        for (const auto& box : {popup.labelOTP_1(), popup.labelOTP_2(), popup.labelOTP_3(), popup.labelOTP_4()})
            shown += box->text().value_or("").empty() ? "_" : *box->text();
        return shown;
    }
    void key(PopUpOtpView& popup, const std::string& character) {
        ASSERT_TRUE(ui::testing::type(driver, popup.textFieldOTPCode(), character));
    }
    std::vector<nlohmann::json> verifications() {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : requestsTo("/customer/verify")) bodies.push_back(nlohmann::json::parse(request.body));
        return bodies;
    }

    std::vector<std::optional<bool>> completions;
    bool popupGoneAtCompletion = false;
};

TEST_F(CodePopup, FillsABoxPerKeyAndSendsTheCodeAtTheFourthUntilTheServerConfirmsIt) {
    auto challenge = signUpChallenge();
    std::string code = server().lastOtp(newPhone).value();
    // Always differs from the code's fourth digit, so the first full entry is sure to be rejected.
    char wrongLast = code[3] == '0' ? '1' : '0';
    // Cleared so that the verify count starts from zero for this popup.
    server().clearRequestLog();
    auto popup = show(challenge);
    EXPECT_TRUE(driver.findByText("Nhập mã OTP của bạn"));
    EXPECT_EQ(boxes(*popup), "____");

    for (int i = 0; i < 3; ++i) key(*popup, code.substr(i, 1));
    EXPECT_EQ(boxes(*popup), code.substr(0, 3) + "_");
    // Three characters send nothing; a request goes out only when the fourth box fills.
    EXPECT_TRUE(verifications().empty());
    key(*popup, std::string(1, wrongLast));
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    settle();
    // The body pairs the four typed characters with the challenge's RefKey.
    ASSERT_EQ(verifications(), (std::vector<nlohmann::json>{{{"OTP", code.substr(0, 3) + wrongLast}, {"RefKey", *challenge.RefKey}}}));
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_TRUE(driver.findByText("Mã OTP không đúng")) << "the server's own text";
    tap("OK");
    EXPECT_EQ(boxes(*popup), code.substr(0, 3) + wrongLast) << "the code stays as typed";

    // A fifth character shows nowhere and sends nothing; taking it away sends the four again.
    key(*popup, "9");
    EXPECT_EQ(boxes(*popup), code.substr(0, 3) + wrongLast);
    // The second verify request comes from this deletion alone, because the ignored fifth key sent
    // none.
    ASSERT_TRUE(ui::testing::deleteBackward(driver));
    settle();
    EXPECT_EQ(verifications().size(), 2u);
    tap("OK");

    // Bringing the count down to three empties the fourth box and sends nothing.
    ASSERT_TRUE(ui::testing::deleteBackward(driver));
    EXPECT_EQ(boxes(*popup), code.substr(0, 3) + "_");
    EXPECT_EQ(verifications().size(), 2u);
    key(*popup, code.substr(3, 1));
    settle();
    // The third request carries the right code, so the completion gets true exactly once, after
    // the popup has gone.
    EXPECT_EQ(verifications().size(), 3u);
    EXPECT_EQ(completions, (std::vector<std::optional<bool>>{true}));
    EXPECT_TRUE(popupGoneAtCompletion) << "told once the popup has gone";
    EXPECT_EQ(hostHome->presentedViewController(), nullptr);
}

TEST_F(CodePopup, FourBoxesWhateverTheChallengeSaysAndAnEmptyKeyWithoutOne) {
    // OTPLength 6 leaves four boxes, so four keys send the code. With no RefKey in the challenge,
    // the body carries an empty string.
    auto popup = show(ResponseOTP{.OTPLength = 6});
    key(*popup, "1");
    ASSERT_TRUE(ui::testing::deleteBackward(driver));
    EXPECT_EQ(boxes(*popup), "____") << "the only character taken away";
    for (const char* digit : {"1", "2", "3", "4"}) key(*popup, digit);
    settle();
    EXPECT_EQ(verifications(), (std::vector<nlohmann::json>{{{"OTP", "1234"}, {"RefKey", ""}}}));
    EXPECT_TRUE(driver.findByText("Mã OTP không đúng"));
}

TEST_F(CodePopup, ClosingByTheCrossOrTheDimmedAreaTellsTheCallerNothing) {
    auto popup = show(std::nullopt);
    // Closing with the cross dismisses the popup without calling the completion.
    ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(popup->cancelButton())), nullptr);
    settle();
    EXPECT_EQ(hostHome->presentedViewController(), nullptr);

    popup = show(std::nullopt);
    key(*popup, "1");
    // This point lies on the dimmed area above the card. The tap also drops the keyboard that
    // typing raised, and again no completion is called.
    ASSERT_NE(driver.tapAt({187, 100}), nullptr) << "above the card";
    settle();
    EXPECT_EQ(hostHome->presentedViewController(), nullptr);
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_TRUE(completions.empty());
}

}  // namespace
}  // namespace account_test
