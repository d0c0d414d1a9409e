/*
 * Exercises the account endpoints of a local test server over HTTPS through the shared session:
 * sign-in, sign-up with OTP verification, password reset, and the bearer-token check on VAT
 * details. Each request goes through call, which waits for the asynchronous reply and parses its
 * body as JSON. OTP codes are read from the server object, and each wrong code is built to differ
 * from the real one. The last test starts a second server with admin endpoints to check fault
 * injection, OTP lookup and the request log.
 */
#include "platform/net/Session.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

namespace {

using net::HTTPMethod;

const std::string origin = "https://uat.quelvo.example";
// The phone and password of the customer the server holds from the start; the tests expect its
// record to have ID 101.
const std::string seededPhone = "0901234567";
const std::string seededPassword = "Quelvo@123";

struct Answer {
    long status = -1;
    nlohmann::json body;  // null when the body is empty or not JSON
};

class AccountEndpointsTest : public testsupport::ServerTest {
protected:
    // Sends the request and blocks until the completion handler stores the reply or waitFor gives
    // up. On timeout the test records a failure, and the Answer keeps status -1 and its default
    // body.
    Answer call(HTTPMethod method, const std::string& pathAndQuery, std::optional<nlohmann::json> body = {},
                net::HTTPHeaders headers = {}) {
        std::optional<net::Response> received;
        net::Request request{origin + pathAndQuery, method, std::move(body), net::ParameterEncoding::jsonBody,
                             std::move(headers)};
        net::Session::shared().request(std::move(request),
                                       [&](net::Response response) { received = std::move(response); });
        EXPECT_TRUE(waitFor([&] { return received.has_value(); }));
        if (!received) return {};
        // Parses with exceptions off and comments allowed, so an empty or non-JSON body yields
        // nlohmann's discarded value instead of throwing.
        return {received->statusCode, nlohmann::json::parse(received->data.value_or(""), nullptr, false, true)};
    }

    Answer signIn(const std::string& userName, const std::string& password) {
        return call(HTTPMethod::POST, "/Authenticate/Login", nlohmann::json{{"Username", userName}, {"Password", password}});
    }

    Answer editVAT(const net::HTTPHeaders& headers) {
        // Every VAT call sends the same details, so the record's CompanyName afterwards shows that
        // some call went through.
        return call(HTTPMethod::PUT, "/customer/vat",
                    nlohmann::json{{"isVAT", true}, {"VATCompanyName", "Công ty Cổ phần Sao Mai"}, {"VATTaxCode", "0312345678"},
                                   {"VATEmail", "hoadon@saomai.example.com"}, {"VATAddress", "1 Lê Duẩn, Quận 1"}},
                    headers);
    }
};

TEST_F(AccountEndpointsTest, SignInByPhoneOrEmailGivesTheRecordWithAToken) {
    struct Case {
        std::string userName, password;
        bool succeeds;
    };
    const Case cases[] = {
        {seededPhone, seededPassword, true},
        {"Nguyen.Van.An@example.com", seededPassword, true},
        {seededPhone, "wrong", false},
        {"0999999999", seededPassword, false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userName + " / " + c.password);
        auto answer = signIn(c.userName, c.password);
        // Sign-in answers 200 whether or not the credentials match; only the body tells them
        // apart, with a Message field on failure.
        EXPECT_EQ(answer.status, 200);
        if (c.succeeds) {
            EXPECT_EQ(answer.body["ID"], 101);
            EXPECT_EQ(answer.body["FullName"], "Nguyễn Văn An");
            EXPECT_EQ(answer.body["VatInfor"]["TaxCode"], "0101234567");
            EXPECT_EQ(answer.body["Token"].get<std::string>().size(), 64u);
            EXPECT_FALSE(answer.body.contains("Password"));
            EXPECT_FALSE(answer.body.contains("Message"));
        } else {
            // A wrong password, an unknown phone and empty fields all get the same message, so the
            // reply does not say which part was wrong.
            EXPECT_EQ(answer.body, (nlohmann::json{{"Message", "Tên đăng nhập hoặc mật khẩu không đúng"}}));
        }
    }
}

TEST_F(AccountEndpointsTest, SignUpThenVerifyTheSentCodeThenSignIn) {
    const std::string phone = "0355000111";
    const nlohmann::json signUp = {{"Phone", phone}, {"Password", "MatKhau#1"}, {"FirstName", "Hà"}, {"LastName", "Đỗ Thu"},
                                   {"FullName", "Đỗ Thu Hà"}, {"Email", "do.thu.ha@example.com"}, {"Province", 1},
                                   {"District", 1}, {"Ward", 1}, {"Address", "5 Phố Phúc Xá"}, {"BirdthDay", "01/01/1970"}, {"Gender", 2}, {"isVAT", false}};
    auto created = call(HTTPMethod::POST, "/customer/create", signUp);
    ASSERT_EQ(created.status, 200);
    // The reply gives the OTP length and a RefKey that ties the later verify call to this sign-up.
    EXPECT_EQ(created.body["OTPLength"], 4);
    std::string refKey = created.body["RefKey"];
    auto otp = server().lastOtp(phone);
    ASSERT_TRUE(otp);
    EXPECT_EQ(otp->size(), 4u);

    EXPECT_TRUE(signIn(phone, "MatKhau#1").body.contains("Message")) << "not active before verification";
    // Picks a code certain to differ from the real one: "1111" when the real code is "0000",
    // otherwise "0000".
    std::string wrongOtp = *otp == "0000" ? "1111" : "0000";
    auto rejected = call(HTTPMethod::POST, "/customer/verify", nlohmann::json{{"OTP", wrongOtp}, {"RefKey", refKey}});
    EXPECT_EQ(rejected.status, 400);
    EXPECT_EQ(rejected.body, "Mã OTP không đúng");

    auto verified = call(HTTPMethod::POST, "/customer/verify", nlohmann::json{{"OTP", *otp}, {"RefKey", refKey}});
    EXPECT_EQ(verified.status, 200);
    EXPECT_EQ(verified.body, "Xác thực thành công");
    auto signedIn = signIn(phone, "MatKhau#1");
    EXPECT_EQ(signedIn.body["FullName"], "Đỗ Thu Hà");
    EXPECT_EQ(signedIn.body["PhoneVerified"], true);
    EXPECT_EQ(signedIn.body["WardName"], "Phường Phúc Xá");
    EXPECT_EQ(signedIn.body["DistrictName"], "Quận Ba Đình");
    EXPECT_EQ(signedIn.body["ProvinceName"], "Thành phố Hà Nội");
    EXPECT_TRUE(signedIn.body.contains("Token"));

    struct Refusal {
        const char* name;
        nlohmann::json body;
    };
    const Refusal refusals[] = {
        {"phone taken", signUp},
        {"seeded phone", {{"Phone", seededPhone}, {"Password", "x"}}},
        {"no password", {{"Phone", "0355000222"}}},
        {"not a phone number", {{"Phone", "12345"}, {"Password", "x"}}},
        {"wrong type", {{"Phone", "0355000333"}, {"Password", "x"}, {"Province", "1"}}},
        {"a ward of another district", {{"Phone", "0355000444"}, {"Password", "x"}, {"Province", 1}, {"District", 1}, {"Ward", 999}}},
        {"a province alone", {{"Phone", "0355000555"}, {"Password", "x"}, {"Province", 1}}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        auto answer = call(HTTPMethod::POST, "/customer/create", r.body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_TRUE(answer.body["Message"].is_string());
    }
}

TEST_F(AccountEndpointsTest, PasswordResetReplacesThePasswordAndEndsOldSessions) {
    auto oldToken = signIn(seededPhone, seededPassword).body["Token"].get<std::string>();
    EXPECT_EQ(call(HTTPMethod::POST, "/customer/resetPassword?phone=0999999999").status, 400);
    auto started = call(HTTPMethod::POST, "/customer/resetPassword?phone=" + seededPhone);
    ASSERT_EQ(started.status, 200);
    std::string refKey = started.body["RefKey"];
    auto otp = server().lastOtp(seededPhone);
    ASSERT_TRUE(otp);

    auto complete = [&](const std::string& code) {
        return call(HTTPMethod::PUT, "/customer/resetPassword/complete",
                    nlohmann::json{{"OTP", code}, {"RefKey", refKey}, {"Password", "Moi#2024"}});
    };
    auto rejected = complete(*otp == "0000" ? "1111" : "0000");
    EXPECT_EQ(rejected.status, 400);
    EXPECT_TRUE(rejected.body.is_string());
    // The wrong code goes first: after a rejected attempt, the right code must still complete the
    // reset.
    auto done = complete(*otp);
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.body, "Đổi mật khẩu thành công");

    EXPECT_TRUE(signIn(seededPhone, seededPassword).body.contains("Message"));
    EXPECT_TRUE(signIn(seededPhone, "Moi#2024").body.contains("Token"));
    // oldToken was issued before the reset, so a 401 here shows that the reset invalidated the
    // session, not only the password.
    EXPECT_EQ(editVAT({{"UserName", seededPhone}, {"Authorization", "Bearer " + oldToken}}).status, 401);
}

TEST_F(AccountEndpointsTest, VATDetailsNeedTheBearerTokenOfTheNamedCustomer) {
    std::string token = signIn(seededPhone, seededPassword).body["Token"];
    struct Case {
        const char* name;
        net::HTTPHeaders headers;
        long status;
    };
    const Case cases[] = {
        {"no headers", {}, 401},
        {"empty token", {{"UserName", seededPhone}, {"Authorization", "Bearer "}}, 401},
        {"unknown token", {{"UserName", seededPhone}, {"Authorization", "Bearer abc"}}, 401},
        {"another customer's name", {{"UserName", "0912345678"}, {"Authorization", "Bearer " + token}}, 401},
        {"token without Bearer", {{"UserName", seededPhone}, {"Authorization", token}}, 401},
        {"by e-mail", {{"UserName", "nguyen.van.an@example.com"}, {"Authorization", "Bearer " + token}}, 200},
        {"by phone", {{"UserName", seededPhone}, {"Authorization", "Bearer " + token}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = editVAT(c.headers);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answer.body, "Cập nhật thông tin xuất hóa đơn thành công");
        }
    }
    // Signing in again reads the record back to confirm that the successful calls stored the
    // details under user 101.
    auto record = signIn(seededPhone, seededPassword).body;
    EXPECT_EQ(record["IsVAT"], true);
    EXPECT_EQ(record["VatInfor"]["CompanyName"], "Công ty Cổ phần Sao Mai");
    EXPECT_EQ(record["VatInfor"]["UserID"], 101);
}

TEST_F(AccountEndpointsTest, AdminAPIWorksOnlyWhenEnabled) {
    // The fixture's server has its admin endpoints off, so they answer 404.
    EXPECT_EQ(call(HTTPMethod::POST, "/__admin/reset").status, 404);

    devserver::Server::Options options;
    options.adminEndpoints = true;
    devserver::Server admin(options);
    admin.start();
    // The second server uses its own certificate authority, which the shared session must trust
    // before any HTTPS call to it.
    ASSERT_TRUE(net::Session::shared().addTrustedCAFile(admin.caFile()));
    const std::string base = "https://127.0.0.1:" + std::to_string(admin.port());
    auto send = [&](HTTPMethod method, const std::string& path, std::optional<nlohmann::json> body = {}) {
        std::optional<net::Response> received;
        net::Request request{base + path, method, std::move(body), net::ParameterEncoding::jsonBody, {}};
        net::Session::shared().request(std::move(request),
                                       [&](net::Response response) { received = std::move(response); });
        EXPECT_TRUE(waitFor([&] { return received.has_value(); }));
        return received.value_or(net::Response{});
    };
    // Registers a fault, after which a GET of /store/gets answers 503 with the body "{}".
    EXPECT_EQ(send(HTTPMethod::POST, "/__admin/faults", nlohmann::json{{"path", "/store/gets"}, {"status", 503}, {"body", "{}"}})
                  .statusCode,
              200);
    EXPECT_EQ(send(HTTPMethod::GET, "/store/gets").statusCode, 503);
    send(HTTPMethod::POST, "/customer/resetPassword?phone=" + seededPhone);
    auto otp = nlohmann::json::parse(send(HTTPMethod::GET, "/__admin/otp?phone=" + seededPhone).data.value_or(""));
    EXPECT_EQ(otp["OTP"], admin.lastOtp(seededPhone).value_or("?"));
    // Only the non-admin calls are logged, namely the faulted GET and the reset, so the reset is
    // the second entry.
    auto log = nlohmann::json::parse(send(HTTPMethod::GET, "/__admin/requests").data.value_or("[]"));
    ASSERT_EQ(log.size(), 2u) << "admin calls are not logged";
    EXPECT_EQ(log[1]["target"], "/customer/resetPassword?phone=" + seededPhone);
}

}  // namespace
