/*
 * Drives the account services (sign-in, sign-up, code verification, password reset and VAT edits)
 * against the test server, and checks what each completion receives and what the shared session
 * holds afterwards. Requests go through the signIn helper or a Calls record with waitForCall. That
 * marks the request as returned, waits for a completion and drains the loop, so an early or a
 * repeated completion shows up. Table-driven tests reset the server and inject the case's answer
 * on the relevant path before each case. UserService::shared() is process-wide state, and several
 * tests set or clear it before checking it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/API/Service/OTPService.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Authenticate/VatInfor.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/api/ApiTest.hpp"

namespace {

using namespace quelvo;
using apitest::ApiTest;
using TextCalls = apitest::Calls<bool, std::string>;
using OTPCalls = apitest::Calls<bool, ResponseOTP>;

// The test server accepts this phone and password from the start; the first test expects them to
// sign in as customer ID 101.
const char* const seededPhone = "0901234567";
const char* const seededPassword = "Quelvo@123";
// The text that login refusals report, whether the server refused or the answer could not be used.
const char* const wrongCredentials = "Tên đăng nhập hoặc mật khẩu không đúng";
// Failed password completions and failed VAT edits report this text.
const char* const tryAgain = "Đã có lỗi xảy ra. Vui lòng thực hiện lại";
// A failed verification reports this text when the answer body is not a JSON string.
const char* const verifyFailed = "Đã có lỗi xảy ra. Quý khách vui lòng thử lại";

// Only status and body are set; other Fault fields keep their defaults unless a test changes them,
// as the redirect test does.
devserver::Fault answer(int status, std::string body) {
    devserver::Fault fault;
    fault.status = status;
    fault.body = std::move(body);
    return fault;
}

class AccountServices : public ApiTest {
protected:
    // EXPECT is used rather than ASSERT, so the record is still returned after a failed wait and
    // the caller's checks can show what arrived. The completion must have run exactly once and
    // only after requestLogin returned.
    std::shared_ptr<TextCalls> signIn(const std::string& user, const std::string& password) {
        auto calls = TextCalls::make();
        LoginService::requestLogin(user, password, apitest::record(calls));
        EXPECT_TRUE(waitForCall(calls));
        EXPECT_EQ(calls->count, 1);
        EXPECT_FALSE(calls->calledSynchronously);
        return calls;
    }
};

TEST_F(AccountServices, SignInKeepsTheCustomerWithTheirToken) {
    auto calls = signIn(seededPhone, seededPassword);
    EXPECT_EQ(calls->first, true);
    EXPECT_EQ(calls->second, std::nullopt);
    auto& session = UserService::shared();
    EXPECT_TRUE(session.isLoggedIn);
    EXPECT_EQ(session.getDataUser().ID, 101);
    EXPECT_FALSE(session.getDataUser().getToken().empty());
    // Only the login request has been logged, so its body must be exactly the two credential keys.
    auto sent = nlohmann::json::parse(server().requestLog().back().body);
    EXPECT_EQ(sent, (nlohmann::json{{"Username", seededPhone}, {"Password", seededPassword}}));
}

TEST_F(AccountServices, RefusedSignInLeavesTheSessionAsItWas) {
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        std::string text;
    };
    // The first case sends no fault, so the real server refuses the wrong password. A non-empty
    // Message is passed through. An empty message, a missing or empty token, a non-200 status even
    // with a token, and an ID given as a string all fall back to wrongCredentials.
    const std::vector<Case> cases = {
        {"server refuses the password", std::nullopt, wrongCredentials},
        {"message", answer(200, R"({"Message":"Tài khoản bị khóa","Token":"t"})"), "Tài khoản bị khóa"},
        {"empty message", answer(200, R"({"Message":"","Token":"t"})"), wrongCredentials},
        {"no token", answer(200, "{}"), wrongCredentials},
        {"empty token", answer(200, R"({"ID":5,"Token":""})"), wrongCredentials},
        {"400 with token", answer(400, R"({"Token":"t"})"), wrongCredentials},
        {"401", answer(401, R"({"Message":"x"})"), wrongCredentials},
        {"500 with token", answer(500, R"({"Token":"t"})"), wrongCredentials},
        {"unreadable", answer(200, R"({"ID":"5","Token":"t"})"), wrongCredentials},
    };
    // Set before each case so the test can show that a refusal leaves an existing session
    // untouched.
    const UserData previous{.ID = 9, .Token = "old"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's fault so that only this case's answer is served.
        server().reset();
        if (c.fault) server().injectFault("/Authenticate/Login", *c.fault);
        UserService::shared().setDataUser(previous);
        auto calls = signIn(seededPhone, "sai-mat-khau");
        EXPECT_EQ(calls->first, false);
        EXPECT_EQ(calls->second, c.text);
        EXPECT_EQ(UserService::shared().getDataUser(), previous);

        // The same refusal is tried again with the session cleared, to show it signs no one in
        // either.
        UserService::shared().removeDataUserService();
        signIn(seededPhone, "sai-mat-khau");
        EXPECT_FALSE(UserService::shared().isLoggedIn);
    }
}

// Were the redirect followed, the password would reach the other origin and the sign-in succeed there.
TEST_F(AccountServices, ASignInRedirectedToAnotherOriginSendsThePasswordNowhereElse) {
    // The 307 points at a different origin. The log size of one and the failed sign-in show that
    // the client sent nothing further.
    devserver::Fault moved = answer(307, "");
    moved.location = "https://api.quelvo.example/Authenticate/Login";
    // Only the first request gets the 307, so a repeat to this path would reach the real login and
    // would show up in the log.
    moved.times = 1;
    server().injectFault("/Authenticate/Login", moved);
    auto calls = signIn(seededPhone, seededPassword);
    EXPECT_EQ(calls->first, false);
    EXPECT_EQ(calls->second, wrongCredentials);
    EXPECT_FALSE(UserService::shared().isLoggedIn);
    EXPECT_EQ(server().requestLog().size(), 1u);
}

TEST_F(AccountServices, SignUpThenVerifyTheCodeThenSignIn) {
    const std::string phone = "0987000111";
    SignUpParam param{.Phone = phone, .Password = "MatKhau#1", .FirstName = "Dũng", .LastName = "Phạm Văn",
                      .BirdthDay = "01/01/1970", .Gender = 1, .isVAT = false};
    auto signUp = OTPCalls::make();
    LoginService::requestSignUp(param, apitest::record(signUp));
    ASSERT_TRUE(waitForCall(signUp));
    ASSERT_EQ(signUp->first, true);
    // The RefKey must be present because the verification step below dereferences it.
    ASSERT_TRUE(signUp->second && signUp->second->RefKey);
    EXPECT_TRUE(signUp->second->OTPLength);
    // Signing up alone does not start a session.
    EXPECT_FALSE(UserService::shared().isLoggedIn);

    auto verify = TextCalls::make();
    // lastOtp is the code the test server issued for this phone. If none exists, value_or("")
    // sends an empty code, so verification fails instead of dereferencing nothing.
    OTPService::requestVerify(server().lastOtp(phone).value_or(""), *signUp->second->RefKey, apitest::record(verify));
    ASSERT_TRUE(waitForCall(verify));
    EXPECT_EQ(verify->first, true);
    EXPECT_EQ(verify->second, "Xác thực thành công");
    EXPECT_EQ(nlohmann::json::parse(server().requestLog().back().body),
              (nlohmann::json{{"OTP", server().lastOtp(phone).value_or("")}, {"RefKey", *signUp->second->RefKey}}));

    // The password chosen at sign-up now signs in.
    EXPECT_EQ(signIn(phone, "MatKhau#1")->first, true);
}

TEST_F(AccountServices, SignUpAndResetReportRefusalsWithTheRecordThatCameWithThem) {
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        bool success;
        std::optional<ResponseOTP> value;
    };
    // A refusal whose body decodes still hands back the decoded record, even an empty one. An
    // undecodable body gives no record. Only the 200 counts as success.
    const std::vector<Case> cases = {
        {"phone already registered", std::nullopt, false, ResponseOTP{.Message = "Số điện thoại đã được đăng ký"}},
        {"400 unreadable", answer(400, "<html>"), false, std::nullopt},
        {"200 with message", answer(200, R"({"Message":"x","RefKey":"k"})"), true,
         ResponseOTP{.Message = "x", .RefKey = "k"}},
        {"500 empty object", answer(500, "{}"), false, ResponseOTP{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().reset();
        if (c.fault) {
            // Both paths get the same answer, so sign-up and reset are checked against identical
            // responses.
            server().injectFault("/customer/create", *c.fault);
            server().injectFault("/customer/resetPassword", *c.fault);
        }
        auto signUp = OTPCalls::make();
        // With no fault the real server refuses, because this phone already exists.
        LoginService::requestSignUp(SignUpParam{.Phone = seededPhone, .Password = "x"}, apitest::record(signUp));
        ASSERT_TRUE(waitForCall(signUp));
        EXPECT_EQ(signUp->first, c.success);
        EXPECT_EQ(signUp->second, c.value);
        if (!c.fault) continue;  // the real server knows the seeded phone for a reset
        auto reset = OTPCalls::make();
        LoginService::requestResetPassword(seededPhone, apitest::record(reset));
        ASSERT_TRUE(waitForCall(reset));
        EXPECT_EQ(reset->first, c.success);
        EXPECT_EQ(reset->second, c.value);
    }
}

TEST_F(AccountServices, SignUpThatCannotBeWrittenIsNotSent) {
    // Captures the console so the test can count the log lines written during the request.
    foundation::Console::Capture console;
    auto calls = OTPCalls::make();
    // The encoder rejects this full name, so nothing reaches the server. The completion still runs
    // once, asynchronously, with failure and no record.
    LoginService::requestSignUp(SignUpParam{.Phone = "0987000222", .FullName = "\xC3("}, apitest::record(calls));
    ASSERT_TRUE(waitForCall(calls));
    EXPECT_EQ(calls->count, 1);
    EXPECT_FALSE(calls->calledSynchronously);
    EXPECT_EQ(calls->first, false);
    EXPECT_EQ(calls->second, std::nullopt);
    EXPECT_TRUE(server().requestLog().empty());
    auto lines = apitest::parseLogLines(console.lines());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, apitest::errorTag);
    EXPECT_EQ(lines[0].function, "requestSignUp(with:completion:)");
    // rfind with position 0 checks only that the message starts with this prefix; the text after
    // it is not compared.
    EXPECT_EQ(lines[0].message.rfind("requestSignUp Fail with: invalidValue", 0), 0u) << lines[0].message;
}

TEST_F(AccountServices, PasswordResetCompletesWithTheCodeSent) {
    auto reset = OTPCalls::make();
    LoginService::requestResetPassword(seededPhone, apitest::record(reset));
    ASSERT_TRUE(waitForCall(reset));
    ASSERT_EQ(reset->first, true);
    // The phone travels in the query string, and the request has no body.
    EXPECT_EQ(server().requestLog().back().target, std::string("/customer/resetPassword?phone=") + seededPhone);

    auto complete = TextCalls::make();
    // The completion body is built from the code the server issued and the RefKey from the reset
    // answer, together with the new password.
    nlohmann::json body = {{"OTP", server().lastOtp(seededPhone).value_or("")},
                           {"RefKey", reset->second->RefKey.value_or("")},
                           {"Password", "MatKhauMoi#2"}};
    LoginService::requestPasswordComplete(body, apitest::record(complete));
    ASSERT_TRUE(waitForCall(complete));
    EXPECT_EQ(complete->first, true);
    EXPECT_EQ(complete->second, "Đổi mật khẩu thành công");
    // Signing in with the new password proves that the reset took effect.
    EXPECT_EQ(signIn(seededPhone, "MatKhauMoi#2")->first, true);
}

TEST_F(AccountServices, TextAnswersFailWithTheServicesOwnTexts) {
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        std::string verifyText;  // what a failed verification reports
    };
    // Verification reports the server's text whenever the body is a JSON string, whatever the
    // status, and reports verifyFailed otherwise. Password completion reports tryAgain in every
    // case.
    const std::vector<Case> cases = {
        {"wrong code: 400 with a text", std::nullopt, "Mã OTP không đúng"},
        {"400 with an object", answer(400, R"({"Message":"x"})"), verifyFailed},
        {"200 with an object", answer(200, "{}"), verifyFailed},
        {"500 with a text", answer(500, R"("Máy chủ bận")"), "Máy chủ bận"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().reset();
        if (c.fault) {
            server().injectFault("/customer/verify", *c.fault);
            server().injectFault("/customer/resetPassword/complete", *c.fault);
        }
        auto verify = TextCalls::make();
        // The server knows neither this code nor this key, so the case without a fault gets the
        // real server's 400 text.
        OTPService::requestVerify("000000", "no-such-key", apitest::record(verify));
        ASSERT_TRUE(waitForCall(verify));
        EXPECT_EQ(verify->first, false);
        EXPECT_EQ(verify->second, c.verifyText);

        auto complete = TextCalls::make();
        LoginService::requestPasswordComplete({{"OTP", "0"}, {"RefKey", ""}, {"Password", "p"}},
                                              apitest::record(complete));
        ASSERT_TRUE(waitForCall(complete));
        EXPECT_EQ(complete->first, false);
        EXPECT_EQ(complete->second, tryAgain);
    }
}

TEST_F(AccountServices, VATDetailsReplaceTheSignedInCustomersWhole) {
    ASSERT_EQ(signIn(seededPhone, seededPassword)->first, true);
    const auto before = UserService::shared().getDataUser();
    // The signed-in record already has VAT details with CreatedAt set, so the later comparison can
    // show they were replaced rather than merged.
    ASSERT_TRUE(before.VatInfor && before.VatInfor->CreatedAt);

    auto calls = TextCalls::make();
    // Empty arguments are still sent as keys with empty values, as the body check below shows.
    VatInfor::requestEditVat("", "0312345678", "", "1 Lê Duẩn", apitest::record(calls));
    ASSERT_TRUE(waitForCall(calls));
    EXPECT_EQ(calls->count, 1);
    EXPECT_EQ(calls->first, true);
    EXPECT_EQ(calls->second, "Cập nhật thông tin xuất hóa đơn thành công");
    EXPECT_EQ(nlohmann::json::parse(server().requestLog().back().body),
              (nlohmann::json{{"isVAT", true},
                              {"VATCompanyName", ""},
                              {"VATTaxCode", "0312345678"},
                              {"VATEmail", ""},
                              {"VATAddress", "1 Lê Duẩn"}}));

    auto after = UserService::shared().getDataUser();
    EXPECT_EQ(after.IsVAT, true);
    // The expected details carry UserID 101 but no CreatedAt, so any part of the old VatInfor that
    // survived would fail this comparison.
    EXPECT_EQ(after.VatInfor, (quelvo::VatInfor{.UserID = 101, .CompanyName = "", .TaxCode = "0312345678",
                                                .Email = "", .Address = "1 Lê Duẩn"}));
    // The VAT update must not touch the session token.
    EXPECT_EQ(after.Token, before.Token);
}

TEST_F(AccountServices, VATDetailsOutcomesWithoutASignedInCustomerOrWithARefusal) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        bool success;
        std::string text;
    };
    // Only a 200 whose body is a JSON string succeeds, and that string is passed through. Any
    // other status or body gives tryAgain.
    const std::vector<Case> cases = {
        {"accepted", answer(200, R"("ok")"), true, "ok"},
        {"400 with a text", answer(400, R"("ok")"), false, tryAgain},
        {"401", answer(401, "{}"), false, tryAgain},
        {"200 with an object", answer(200, "{}"), false, tryAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().reset();
        server().injectFault("/customer/vat", c.fault);
        auto calls = TextCalls::make();
        VatInfor::requestEditVat("A", "B", "C", "D", apitest::record(calls));
        ASSERT_TRUE(waitForCall(calls));
        EXPECT_EQ(calls->count, 1);
        EXPECT_EQ(calls->first, c.success);
        EXPECT_EQ(calls->second, c.text);
        // Nobody was signed in, and nobody is afterwards.
        EXPECT_FALSE(UserService::shared().isLoggedIn);
        // The session stays a default record, whatever the answer was.
        EXPECT_EQ(UserService::shared().getDataUser(), UserData{});
    }
}

TEST_F(AccountServices, ServiceLogLinesNameTheOperation) {
    // A 400 with an empty object makes the login fail, and the last log line written must identify
    // the failing operation.
    server().injectFault("/Authenticate/Login", answer(400, "{}"));
    foundation::Console::Capture console;
    signIn(seededPhone, "x");
    auto lines = apitest::parseLogLines(console.lines());
    ASSERT_FALSE(lines.empty());
    const auto& last = lines.back();
    EXPECT_EQ(last.tag, apitest::errorTag);
    EXPECT_EQ(last.file, "LoginService");
    EXPECT_EQ(last.function, "requestLogin(with:and:completion:)");
    EXPECT_EQ(last.message, "request Login Fail with: Lỗi");
}

}  // namespace
