/*
 * Checks that secrets are masked before anything reaches the log. redacted works on parsed JSON
 * values, redactedText on raw bodies and logDescription on records. The RedactedLog fixture runs
 * the real sign-up, OTP, login and password calls through the test server and searches the
 * captured console for every secret they used. Valid JSON is re-written from its parsed value, so
 * only what the parser kept can be logged. Text that does not parse is shown unchanged unless it
 * names a secret in any spelling; then it is replaced whole by its byte count.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/API/Service/OTPService.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/api/ApiTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;

// Secret keys match in any case (Token, OTP, AUTHORIZATION, refKey), at any depth and inside
// arrays. A null secret stays null. A key that only contains a secret's name, such as OTPLength,
// keeps its value, as does Phone.
TEST(Redaction, ReplacesSecretsAtAnyDepthAndKeepsEverythingElse) {
    auto value = json::parse(R"({
        "Token": "abc", "password": "p", "Phone": "0901",
        "nested": {"OTP": "123456", "list": [{"refKey": "k", "OTPLength": 6}, {"AUTHORIZATION": "Bearer t"}]},
        "Message": null, "RefKey": null
    })");
    EXPECT_EQ(redacted(value), json::parse(R"({
        "Token": "***", "password": "***", "Phone": "0901",
        "nested": {"OTP": "***", "list": [{"refKey": "***", "OTPLength": 6}, {"AUTHORIZATION": "***"}]},
        "Message": null, "RefKey": null
    })"));

    // Valid JSON holding a secret is re-written compactly from the parsed value, so the spaces of
    // the input are lost.
    EXPECT_EQ(redactedText(R"({"Token": "abc"})"), R"({"Token":"***"})");
    // The escape in the key is decoded before matching, and an object under a secret key is masked
    // whole rather than field by field.
    EXPECT_EQ(redactedText(R"({"T\u006Fken": {"Value": "abc"}})"), R"({"Token":"***"})");
    EXPECT_EQ(redactedText(R"({ "Phone" : "0901" })"), R"({ "Phone" : "0901" })");
    EXPECT_EQ(logDescription(UserData{.ID = 1, .Token = "abc"}), R"({"ID":1,"Token":"***"})");
}

// A body that does not parse gives no way to tell a key from a value: any mention of a secret's
// name, however spelt, leaves only the length in the log.
TEST(Redaction, BodiesThatAreNotJSONAreMaskedWholeWhenTheyNameASecret) {
    // The flag says whether the body must be masked. The spellings covered include JSON unicode
    // escapes, a doubly escaped backslash, single quotes, bare keys, form and percent encoding,
    // and HTML character references. The Message body does not parse, because of its stray brace,
    // but names no secret, so it is logged as is.
    const std::pair<std::string, bool> bodies[] = {
        {R"({"ID":1,"Token" : "abc","Phone":"09)", true},
        {R"({"Token":{"Value":"abc"})", true},
        {R"({"T\u006Fken":"abc",)", true},
        {R"({"t\\u006fken":"abc",)", true},
        {R"({"\u0050\u0061ssword":"p")", true},
        {R"({'Token': 'abc'})", true},
        {"{Token: abc}", true},
        {"Token=abc", true},
        {"ref%4Bey=k&x=1", true},
        {"ref%254Bey=k", true},
        {"&#79;TP: 123456", true},
        {"&#x61;uthorization: Bearer t", true},
        {"AUTHORIZATION: Bearer t", true},
        {R"({"otp":123456, "RefKey":null)", true},
        {R"({"Message":"sai mật khẩu"}})", false},
        {"oops", false},
        {"<html><body>Not found</body></html>", false},
        {R"({"Phone":"09)", false},
        {"\"", false},
        {"", false},
    };
    // A masked body is reported only by its size; for example "Token=abc" is 9 bytes and becomes
    // "*** (9 bytes)". Bodies naming no secret, the empty one and a lone quote included, come back
    // unchanged.
    for (const auto& [body, masked] : bodies)
        EXPECT_EQ(redactedText(body), masked ? "*** (" + std::to_string(body.size()) + " bytes)" : body) << body;

    // JSON nested past the parser's cap is not decoded, so nothing of it is shown, secret or not.
    const std::string deep = std::string(300, '[') + "1" + std::string(300, ']');
    // Three hundred opening brackets exceed the nesting cap, so the whole 300 + 1 + 300 = 601
    // bytes are given only by size.
    EXPECT_EQ(redactedText(deep), "*** (601 bytes)");
}

// What is logged is what the masking checked: bytes the parsed value does not hold (an earlier value
// of a repeated key, anything after a NUL) never reach the log.
TEST(Redaction, BytesTheParsedValueDropsAreNeverLogged) {
    using namespace std::string_literals;
    // For a repeated key the parser keeps the last value, so an earlier value never shows. A NUL
    // with bytes after it makes the body unparseable, so it is masked by size: the 30 bytes are 16
    // before the NUL, the NUL itself and 13 after. A NUL inside the string gives 14 bytes. A NUL
    // at the very end leaves the body logged as given.
    const std::pair<std::string, std::string> bodies[] = {
        {R"({"Token":"S","Token":null})", R"({"Token":null})"},
        {R"({"Message":"ok","Message":"S"})", R"({"Message":"S"})"},
        {R"({"a":{"b":[{"OTP":"S","OTP":null}]},"c":1})", R"({"a":{"b":[{"OTP":null}]},"c":1})"},
        {"{\"Message\":\"ok\"}\0{\"Token\":\"S\"}"s, "*** (30 bytes)"},
        {"{\"Token\":\"S\0\"}"s, "*** (14 bytes)"},
        {"{\"Message\":\"ok\"}\0"s, "{\"Message\":\"ok\"}\0"s},
    };
    for (const auto& [body, logged] : bodies) EXPECT_EQ(redactedText(body), logged) << body;
}

class RedactedLog : public apitest::ApiTest {};

TEST_F(RedactedLog, NoSecretOfTheAccountRoadsReachesTheLog) {
    foundation::Console::Capture console;
    const std::string phone = "0987000333";
    auto signUp = apitest::Calls<bool, ResponseOTP>::make();
    LoginService::requestSignUp(SignUpParam{.Phone = phone, .Password = "BiMat#123"}, apitest::record(signUp));
    ASSERT_TRUE(waitForCall(signUp));
    ASSERT_EQ(signUp->first, true);
    // The refKey comes from the sign-up answer and the OTP from the server's record for the phone,
    // so both are the real values the log must not contain.
    const std::string refKey = signUp->second->RefKey.value();
    const std::string otp = server().lastOtp(phone).value();

    auto verify = apitest::Calls<bool, std::string>::make();
    OTPService::requestVerify(otp, refKey, apitest::record(verify));
    ASSERT_TRUE(waitForCall(verify));

    auto signIn = apitest::Calls<bool, std::string>::make();
    LoginService::requestLogin(phone, "BiMat#123", apitest::record(signIn));
    ASSERT_TRUE(waitForCall(signIn));
    ASSERT_EQ(signIn->first, true);
    const std::string token = UserService::shared().getDataUser().getToken();

    auto complete = apitest::Calls<bool, std::string>::make();
    LoginService::requestPasswordComplete({{"OTP", otp}, {"RefKey", refKey}, {"Password", "MoiHon#456"}},
                                          apitest::record(complete));
    ASSERT_TRUE(waitForCall(complete));

    const std::string log = console.text();
    for (const std::string& secret : {std::string("BiMat#123"), std::string("MoiHon#456"), refKey, token})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    // Short numeric codes could occur by chance elsewhere; look for them where they would be written.
    EXPECT_EQ(log.find("\"OTP\":\"" + otp), std::string::npos);
    // Positive checks show masking still logged something: the sign-up parameters appear with only
    // Password masked, and a masked Token appears.
    EXPECT_NE(log.find(R"(requestSignUp Data Param: {"Password":"***","Phone":"0987000333"})"), std::string::npos);
    EXPECT_NE(log.find(R"("Token":"***")"), std::string::npos);
    EXPECT_NE(log.find("request Login Succes with: "), std::string::npos);
}

// The injected login answer repeats Token with the secret first and null second. The parsed value
// keeps null, so the log must show that record and never the first value.
TEST_F(RedactedLog, AnAnswerWhoseKeyRepeatsLogsOnlyWhatWasParsed) {
    foundation::Console::Capture console;
    devserver::Fault answer;
    answer.status = 200;
    answer.body = R"({"ID":7,"Token":"BiMatTrongLanDau","Token":null})";
    server().injectFault("/Authenticate/Login", answer);
    auto signIn = apitest::Calls<bool, std::string>::make();
    LoginService::requestLogin("0901234567", "Quelvo@123", apitest::record(signIn));
    ASSERT_TRUE(waitForCall(signIn));
    const std::string log = console.text();
    EXPECT_EQ(log.find("BiMatTrongLanDau"), std::string::npos) << log;
    EXPECT_NE(log.find(R"({"ID":7,"Token":null})"), std::string::npos) << log;
}

}  // namespace
