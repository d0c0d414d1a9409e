/*
 * Drives the sign-up form, reached from the sign-in screen's link, against the test server the way
 * a person would. SetUp pushes a sign-in screen, taps through to the form and clears the request
 * log, so every count below starts at the form. reveal() scrolls a view into sight before enter()
 * replaces a field's text or tapView() taps it. pickArea() goes through the address picker, and
 * error() and sentBodies() read back the red line and the JSON posted to the create endpoint. The
 * tests cover check order, body contents, refusals, OTP confirmation and keyboard room.
 */
#include "AccountFixture.hpp"

#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/PopUpOtpView.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/SelectSexView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DatePicker.hpp"

#include <gtest/gtest.h>

namespace account_test {
namespace {

using quelvo::SignUpViewController;

// An unregistered phone, so the server accepts the sign-up; the seeded phone is used where a
// refusal is wanted.
const std::string newPhone = "0355000111";

class SignUp : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        push(std::make_shared<quelvo::LoginViewController>());
        tap("Đăng ký");
        screen = top<SignUpViewController>();
        ASSERT_TRUE(screen);
        server().clearRequestLog();
    }

    // Scrolls the form until the view shows, as a person would.
    void reveal(const std::shared_ptr<ui::View>& view) {
        // Scrolls down at most eight steps, then up at most eight, stopping as soon as the view is
        // visible, so views above the current position are found on the second pass.
        for (double step : {250.0, -250.0})
            for (int i = 0; i < 8 && !driver.isVisible(*view); ++i) ui::testing::scroll(driver, screen->scrollView(), {0, step});
        ASSERT_TRUE(driver.isVisible(*view));
    }
    void enter(const std::shared_ptr<quelvo::InputView>& input, const std::string& text) {
        reveal(input);
        // Clearing first makes enter() a replacement, and an empty text leaves the field cleared
        // with nothing typed.
        ASSERT_TRUE(ui::testing::clear(driver, input->textField()));
        if (!text.empty()) {
            ASSERT_TRUE(ui::testing::type(driver, input->textField(), text));
        }
        settle();
    }
    void tapView(const std::shared_ptr<ui::View>& view) {
        reveal(view);
        ASSERT_NE(driver.tap(view), nullptr);
        settle();
    }
    // The sign-up control wraps a button, and that inner button is what takes the tap.
    void send() { tapView(screen->buttonSignUp()->button()); }
    // Through the area picker, which a tap on the address field opens.
    void pickArea() {
        tapView(screen->addressTextfield()->textField());
        ASSERT_TRUE(top<quelvo::SelectAddressViewController>());
        // The three levels are picked in order, then a street line is typed and confirmed, which
        // must bring back this same form.
        for (const char* row : {"Thành phố Hà Nội", "Quận Cầu Giấy", "Phường Dịch Vọng"}) tap(row);
        type("Nhập địa chỉ hiện tại của bạn", "175 Xuân Thủy");
        tap("Chọn");
        ASSERT_EQ(top<SignUpViewController>(), screen);
    }
    // Leaves email, birthday, sex and VAT untouched.
    void fillRequired(const std::string& phone) {
        enter(screen->phoneTextfield(), phone);
        enter(screen->firstNameTextfield(), "Đỗ");
        enter(screen->lastNameTextfield(), "Thu Hà");
        enter(screen->passwordTextfield(), "MatKhau#1");
        pickArea();
    }
    std::optional<std::string> error() { return shownError(*screen->labelError()); }
    std::vector<nlohmann::json> sentBodies() {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : requestsTo("/customer/create")) bodies.push_back(nlohmann::json::parse(request.body));
        return bodies;
    }

    std::shared_ptr<SignUpViewController> screen;
};

TEST_F(SignUp, TheChecksRunInTheirOrderAndAFailedOneSendsNothing) {
    struct Step {
        std::function<void()> change;
        std::string message;
    };
    auto vat = [&](const std::shared_ptr<quelvo::InputView>& input, const std::string& text) {
        // Copies input and text into the step, so they stay valid after vat returns.
        return [=, this] { enter(input, text); };
    };
    // Each step builds on all earlier ones and names the next check that must fail, so the list
    // order is the validation order. For example, a nine-digit phone fails the format check, and a
    // single space is enough for the first-name check. Emptying the email and turning VAT on moves
    // the failure to the company fields.
    const Step steps[] = {
        {[] {}, "Vui lòng nhập Số điện thoại"},
        {[&] { enter(screen->phoneTextfield(), "090123456"); }, "Vui lòng nhập đúng định dạng Số điện thoại"},
        {[&] { enter(screen->phoneTextfield(), "abcdefghij"); }, "Vui lòng nhập họ"},
        {[&] { enter(screen->firstNameTextfield(), " "); }, "Vui lòng nhập tên"},
        {[&] { enter(screen->lastNameTextfield(), "Hà"); }, "Vui lòng nhập mật khẩu"},
        {[&] { enter(screen->passwordTextfield(), "x"); }, "Vui lòng nhập địa chỉ"},
        {[&] {
             pickArea();
             enter(screen->emailTextfield(), "abc");
         },
         "Vui lòng nhập đúng định dạng email"},
        {[&] {
             enter(screen->emailTextfield(), "");
             tapView(screen->buttonUsingVAT());
         },
         "Vui lòng nhập tên công ty"},
        {vat(screen->companyNameTextfield(), "Công ty Sao Mai"), "Vui lòng nhập mã số thuế"},
        {vat(screen->taxTextfield(), "0312345678"), "Vui lòng nhập email"},
        {vat(screen->emailTaxTextfield(), "x"), "Vui lòng nhập đúng định dạnh email nhận VAT"},
        {vat(screen->emailTaxTextfield(), "hoadon@saomai.vn"), "Vui lòng nhập địa chỉ công ty"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        step.change();
        send();
        // Every failed check keeps the overlay hidden and posts nothing.
        EXPECT_EQ(error(), step.message);
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        EXPECT_TRUE(sentBodies().empty());
    }
}

TEST_F(SignUp, TheBodyCarriesTheFormAsTypedWithTheAreaTheBirthdayAndTheSex) {
    enter(screen->phoneTextfield(), "09012345678");
    EXPECT_EQ(screen->phoneTextfield()->textField()->text(), "0901234567") << "an eleventh digit is dropped";
    fillRequired(newPhone);
    // The picker writes the street line followed by ward, district and province, joined with
    // commas.
    EXPECT_EQ(screen->addressTextfield()->textField()->text(),
              "175 Xuân Thủy, Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội");
    send();
    ASSERT_EQ(sentBodies().size(), 1u);
    // The area is sent as numbers, not the picked titles. FullName is the last name followed by
    // the first name, and untouched optional fields go as an empty string, 0 or false.
    EXPECT_EQ(sentBodies()[0], (nlohmann::json{{"Phone", newPhone},
                                               {"Password", "MatKhau#1"},
                                               {"FirstName", "Đỗ"},
                                               {"LastName", "Thu Hà"},
                                               {"FullName", "Thu Hà Đỗ"},
                                               {"Email", ""},
                                               {"Province", 1},
                                               {"District", 5},
                                               {"Ward", 157},
                                               {"Address", "175 Xuân Thủy"},
                                               {"BirdthDay", ""},
                                               {"Gender", 0},
                                               {"isVAT", false}}));
    // The code popup is up; closed, it leaves the form as it was.
    ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(
                  std::dynamic_pointer_cast<quelvo::PopUpOtpView>(screen->presentedViewController())->cancelButton())),
              nullptr);
    // Closing the popup leaves the form filled, so the second send below reuses it.
    settle();

    tapView(screen->dobTextfield()->textField());
    screen->datePicker()->selectDate(foundation::Date(637502400));  // 15 March 1990, noon UTC
    settle();
    // The picked date is shown as day/month/year with two-digit day and month.
    EXPECT_EQ(screen->dobTextfield()->textField()->text(), "15/03/1990");
    tapView(screen->sexView()->buttonFemale());
    enter(screen->emailTextfield(), "do.thu.ha@example.com");
    send();
    ASSERT_EQ(sentBodies().size(), 2u);
    // The birthday is sent exactly as the field shows it, and the female option goes as 2.
    EXPECT_EQ(sentBodies()[1]["BirdthDay"], screen->dobTextfield()->textField()->text());
    EXPECT_EQ(sentBodies()[1]["Gender"], 2);
    EXPECT_EQ(sentBodies()[1]["Email"], "do.thu.ha@example.com");
}

TEST_F(SignUp, TheServersRefusalShowsInTheRedLineAndVATTurnedOffIsSentOff) {
    // The seeded phone is already registered, so the server refuses it and the screen shows the
    // server's text.
    fillRequired(seededPhone);
    tapView(screen->buttonUsingVAT());
    enter(screen->companyNameTextfield(), "Công ty Sao Mai");
    enter(screen->taxTextfield(), "0312345678");
    enter(screen->emailTaxTextfield(), "hoadon@saomai.vn");
    enter(screen->companyAddressTextfield(), "1 Lê Duẩn");
    console.clear();
    send();
    EXPECT_EQ(error(), "Số điện thoại đã được đăng ký");
    EXPECT_TRUE(console.contains("[SignUpViewController.onCheckSignUpFailed(with:)]"));
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    ASSERT_EQ(sentBodies().size(), 1u);
    EXPECT_EQ(sentBodies()[0]["isVAT"], true);
    EXPECT_EQ(sentBodies()[0]["VATTaxCode"], "0312345678");

    // Tapping VAT again turns it off and hides the company fields. Their keys are then left out of
    // the body entirely, not sent empty.
    tapView(screen->buttonUsingVAT());
    EXPECT_FALSE(driver.isVisible(*screen->companyNameTextfield()));
    send();
    ASSERT_EQ(sentBodies().size(), 2u);
    auto body = sentBodies()[1];
    EXPECT_EQ(body["isVAT"], false);
    for (const char* key : {"VATCompanyName", "VATTaxCode", "VATEmail", "VATAddress"})
        EXPECT_FALSE(body.contains(key)) << key;

    // A 500 with an HTML body cannot be decoded, so the screen falls back to its own generic
    // message.
    server().injectFault("/customer/create", devserver::Fault{.status = 500, .body = "<html>"});
    send();
    EXPECT_EQ(error(), "Đăng ký thất bại. Quý khách vui lòng kiểm tra lại");
}

TEST_F(SignUp, AConfirmedCodeIsCongratulatedAndItsOKReturnsToSignInWithNobodySignedIn) {
    fillRequired(newPhone);
    send();
    auto popup = std::dynamic_pointer_cast<quelvo::PopUpOtpView>(screen->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    // Typing the whole code that the server issued fills every box and sends it.
    ASSERT_TRUE(ui::testing::type(driver, popup->textFieldOTPCode(), server().lastOtp(newPhone).value()));
    settle();
    // The congratulation comes up first, and only its OK pops the form back to sign-in.
    EXPECT_EQ(top<SignUpViewController>(), screen) << "the congratulation's OK pops it";
    EXPECT_TRUE(driver.findByText("Chúc mừng bạn đã đăng ký thành công tài khoản Quelvo"));
    tap("OK");
    EXPECT_TRUE(top<quelvo::LoginViewController>());
    // Sign-up signs nobody in and raises no host event.
    EXPECT_FALSE(quelvo::UserService::shared().isLoggedIn);
    EXPECT_TRUE(recorder->events.empty());

    // The new customer signs in with what the form sent.
    type("SDT hoặc Email", newPhone);
    type("Mật khẩu", "MatKhau#1");
    tap("ĐĂNG NHẬP");
    ASSERT_EQ(recorder->events.size(), 1u);
    // The later sign-in record reflects the sent form: the joined full name and the ward chosen in
    // the picker.
    EXPECT_EQ(recorder->events[0].second["FullName"], "Thu Hà Đỗ");
    EXPECT_EQ(recorder->events[0].second["WardName"], "Phường Dịch Vọng");
}

TEST_F(SignUp, TheKeyboardMakesRoomAndOnlyTheAddressFieldLeavesForThePicker) {
    reveal(screen->emailTextfield());
    ASSERT_TRUE(ui::testing::type(driver, screen->emailTextfield()->textField(), "a@b.vn"));
    EXPECT_TRUE(screen->emailTextfield()->textField()->isFirstResponder()) << "typing keeps the keyboard";
    settle();
    EXPECT_TRUE(screen->emailTextfield()->textField()->isFirstResponder());
    EXPECT_EQ(screen->emailTextfield()->textField()->text(), "a@b.vn");
    // While the keyboard is up, the scroll view's bottom inset equals the keyboard's height plus
    // 20.
    EXPECT_EQ(screen->scrollView()->contentInset().bottom, ui::Keyboard::shared().frame().height() + 20);

    // A tap outside the fields dismisses the keyboard, and the inset returns to 0.
    ASSERT_NE(driver.tapAt({5, 300}), nullptr) << "a tap beside the form";
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_EQ(screen->scrollView()->contentInset().bottom, 0);

    // The address field opens the picker without raising the keyboard.
    tapView(screen->addressTextfield()->textField());
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_TRUE(top<quelvo::SelectAddressViewController>());
    navigation->popViewController(false);
    settle();
    send();
    // The address stays empty after the picker is popped, but the phone check still fails first
    // because no phone was typed.
    EXPECT_EQ(error(), "Vui lòng nhập Số điện thoại") << "leaving the picker chooses nothing";
}

}  // namespace
}  // namespace account_test
