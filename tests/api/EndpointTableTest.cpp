/*
 * Checks the request built by each APIManager case listed: method, path with query, the headers
 * the module sets, the host, and the body. Each case is sent through APIController::request to the
 * test server, and the result is read back from its request log. The send helper expects one
 * logged request per call and clears the log, so the next case starts empty. Further tests show
 * that the build type and the session are read when each request is built, how UserName falls back
 * from phone to email, and which cases put parameters in the query or in a JSON body.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/API/APIManager.hpp"
#include "Quelvo/Quelvo.hpp"
#include "tests/api/ApiTest.hpp"

namespace {

using namespace quelvo;
using apitest::ApiTest;
using Headers = std::vector<std::pair<std::string, std::string>>;

// The signed-in customer whose phone and token the expected headers below are built from.
const UserData customer{.Phone = "0901234567", .Email = "an@example.com", .Token = "tok-1"};
const Headers customerHeaders{{"UserName", "0901234567"}, {"Authorization", "Bearer tok-1"}};
// The same headers with Content-Type last; JSON-body cases expect it after the two session
// headers.
const Headers customerJSONHeaders{
    {"UserName", "0901234567"}, {"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}};

// The headers the module controls, in the order they went out.
Headers moduleHeaders(const devserver::LoggedRequest& request) {
    // Only the three header names the module sets are kept, in their sent order, so headers added
    // by the transport do not affect the comparison.
    Headers picked;
    for (const auto& [name, value] : request.headers)
        if (name == "UserName" || name == "Authorization" || name == "Content-Type") picked.emplace_back(name, value);
    return picked;
}

// Gives an empty string when the request had no Host header.
std::string hostOf(const devserver::LoggedRequest& request) {
    for (const auto& [name, value] : request.headers)
        if (name == "Host") return value;
    return {};
}

class EndpointTable : public ApiTest {
protected:
    // The completion's values are not checked here, only that it ran. After copying the log, the
    // helper clears it so that the next call's log size counts that request alone.
    devserver::LoggedRequest send(const APIManager& api, std::optional<nlohmann::json> body = std::nullopt) {
        auto calls = apitest::Calls<std::string, nlohmann::json>::make();
        APIController::request<nlohmann::json>(api, std::move(body), apitest::record(calls));
        EXPECT_TRUE(waitForCall(calls));
        auto log = server().requestLog();
        EXPECT_EQ(log.size(), 1u);
        server().clearRequestLog();
        // An empty log gives a default request, so the field checks fail instead of calling back()
        // on an empty vector.
        return log.empty() ? devserver::LoggedRequest{} : log.back();
    }
};

TEST_F(EndpointTable, EachCaseSendsItsMethodTargetHeadersAndBody) {
    struct Case {
        APIManager api;
        std::optional<nlohmann::json> body;
        const char* method;
        const char* target;
        Headers headers;
    };
    const nlohmann::json vat = {{"isVAT", true}, {"VATCompanyName", ""}};
    // Cases that need the customer send UserName and Authorization. login, signUp,
    // resetPasswordComplete and bookingHotelsSearch send only Content-Type with their body.
    // Numbers go into the query as they are, so -1 stays "userID=-1".
    const std::vector<Case> cases = {
        {APIManager::store(), std::nullopt, "GET", "/store/gets", {}},
        {APIManager::byCategory(3), std::nullopt, "GET", "/product/vrk/bycategory?cat=3", {}},
        {APIManager::district(79), std::nullopt, "GET", "/area/district?provinceID=79", {}},
        {APIManager::getAddress(101), std::nullopt, "GET", "/customer/address?userID=101", customerHeaders},
        {APIManager::setDefaultAddress(12, 7), std::nullopt, "PUT", "/customer/address/default?userID=12&addressID=7",
         customerHeaders},
        {APIManager::setDefaultAddress(-1, 7), std::nullopt, "PUT", "/customer/address/default?userID=-1&addressID=7",
         customerHeaders},
        {APIManager::deleteAddress(12, 7), std::nullopt, "DELETE", "/customer/address?userID=12&addressID=7",
         customerHeaders},
        // Text arguments are escaped once, so none can add a parameter or cut the URL short.
        {APIManager::searchProduce("áo thun&page=9", "2"), std::nullopt, "GET",
         "/product/vrk/search?key=%C3%A1o%20thun%26page%3D9&page=2", customerHeaders},
        {APIManager::deleteOrder("DH 01#x?%"), std::nullopt, "POST", "/order/cancel?code=DH%2001%23x%3F%25",
         customerHeaders},
        {APIManager::resetPassword("0901234567"), std::nullopt, "POST", "/customer/resetPassword?phone=0901234567", {}},
        {APIManager::login(), nlohmann::json{{"Username", "a"}, {"Password", ""}}, "POST", "/Authenticate/Login",
         {{"Content-Type", "application/json"}}},
        {APIManager::loginFromOPS(), std::nullopt, "POST", "/authenticate/loginFromOPS", {}},
        {APIManager::editVAT(), vat, "PUT", "/customer/vat", customerJSONHeaders},
        {APIManager::bookingPayment(), nlohmann::json::object(), "POST", "/booking/hotels/create", customerJSONHeaders},
        {APIManager::bookingSearch(), std::nullopt, "GET", "/booking/hotels/create", {}},
        {APIManager::bookingGets(), std::nullopt, "GET", "/booking/gets", customerHeaders},
        {APIManager::banner7(), std::nullopt, "GET", "/banner/gets?position=7", {}},
        {APIManager::resetPasswordComplete(), nlohmann::json{{"OTP", "1"}}, "PUT", "/customer/resetPassword/complete",
         {{"Content-Type", "application/json"}}},
        {APIManager::productDetail(42), std::nullopt, "GET", "/product/detail?id=42", {}},
        {APIManager::ward(760), std::nullopt, "GET", "/area/ward?districtID=760", {}},
        {APIManager::yourOrdered(101), std::nullopt, "GET", "/order/gets?userID=101", customerHeaders},
        {APIManager::province(), std::nullopt, "GET", "/area/province", {}},
        {APIManager::category(), std::nullopt, "GET", "/product/vrk/category", {}},
        {APIManager::topSales(), std::nullopt, "GET", "/product/vrk/gets", {}},
        {APIManager::productPromos(), std::nullopt, "GET", "/product/vrk/promo", {}},
        {APIManager::banner(), std::nullopt, "GET", "/banner/gets?position=6", {}},
        {APIManager::forYou(), std::nullopt, "GET", "/product/vrk/foryou", {}},
        {APIManager::setAddress(), nlohmann::json{{"Address", "1 Lê Lợi"}}, "POST", "/customer/address",
         customerJSONHeaders},
        {APIManager::voucher(), std::nullopt, "GET", "/voucher/list", customerHeaders},
        {APIManager::order(), nlohmann::json{{"Note", ""}}, "POST", "/order/create", customerJSONHeaders},
        {APIManager::signUp(), nlohmann::json{{"Phone", "0987"}}, "POST", "/customer/create",
         {{"Content-Type", "application/json"}}},
        {APIManager::verifyCustomerOtp(), std::nullopt, "POST", "/customer/verify", {}},
        {APIManager::bookingHotelsSearch(), nlohmann::json{{"Adults", 2}}, "POST", "/booking/hotels/search",
         {{"Content-Type", "application/json"}}},
        {APIManager::bookingHotels(), std::nullopt, "GET", "/booking/hotels", {}},
        {APIManager::bookingDelete(), nlohmann::json{{"BookingId", 3}, {"Reason", ""}}, "POST",
         "/booking/hotels/delete", customerJSONHeaders},
    };
    // The session is set once and shared by every case in the loop.
    UserService::shared().setDataUser(customer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto request = send(c.api, c.body);
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(moduleHeaders(request), c.headers);
        EXPECT_EQ(hostOf(request), "uat.quelvo.example");
        if (c.body) {
            EXPECT_EQ(nlohmann::json::parse(request.body), *c.body);
        } else {
            // A case without a body sends an empty body, even for POST cases such as loginFromOPS.
            EXPECT_EQ(request.body, "");
        }
    }
}

TEST_F(EndpointTable, BuildTypeAndSessionAreReadWhenEachRequestIsBuilt) {
    // A fresh Quelvo reports "PROD", yet URLs still point at uat until the shared instance is
    // given that build type.
    EXPECT_EQ(Quelvo().buildType(), "PROD");
    EXPECT_EQ(APIManager::store().url(), "https://uat.quelvo.example/store/gets");

    Quelvo::shared().setBuildType("PROD");
    EXPECT_EQ(APIManager::store().url(), "https://api.quelvo.example/store/gets");
    EXPECT_EQ(hostOf(send(APIManager::voucher())), "api.quelvo.example");
    // With no session, both headers are still sent, with an empty UserName and "Bearer " with
    // nothing after it.
    EXPECT_EQ(moduleHeaders(send(APIManager::voucher())), (Headers{{"UserName", ""}, {"Authorization", "Bearer "}}));

    UserService::shared().setDataUser(customer);
    EXPECT_EQ(moduleHeaders(send(APIManager::voucher())), customerHeaders);

    // Any other spelling, including different case or surrounding spaces, is stored as given but
    // maps to BuildType::VRK, which sends requests back to the uat host.
    for (const char* other : {"prod", " PROD", "", "PROD "}) {
        Quelvo::shared().setBuildType(other);
        EXPECT_EQ(Quelvo::shared().buildType(), other);
        EXPECT_EQ(Config::sharedInstance().getBuildType(), BuildType::VRK) << other;
    }
    EXPECT_EQ(hostOf(send(APIManager::voucher())), "uat.quelvo.example");
}

TEST(EndpointHeaders, UserNameFallsBackToTheEmailAndTheTokenMayBeEmpty) {
    struct Case {
        UserData user;
        Headers headers;
    };
    // UserName is the phone unless it is empty or unset, then the email, then "". Authorization is
    // "Bearer " followed by the token, or by nothing.
    const std::vector<Case> cases = {
        {UserData{.Phone = "0901234567", .Email = "a@x.vn", .Token = "t"},
         {{"UserName", "0901234567"}, {"Authorization", "Bearer t"}}},
        {UserData{.Phone = "", .Email = "a@x.vn", .Token = "t"}, {{"UserName", "a@x.vn"}, {"Authorization", "Bearer t"}}},
        {UserData{.Email = "a@x.vn"}, {{"UserName", "a@x.vn"}, {"Authorization", "Bearer "}}},
        {UserData{}, {{"UserName", ""}, {"Authorization", "Bearer "}}},
    };
    for (const auto& c : cases) {
        UserService::shared().setDataUser(c.user);
        EXPECT_EQ(APIManager::bookingGets().header(), c.headers);
        auto withJSON = c.headers;
        withJSON.emplace_back("Content-Type", "application/json");
        EXPECT_EQ(APIManager::order().header(), withJSON);
        // login has no header list at all, whatever the session holds.
        EXPECT_EQ(APIManager::login().header(), std::nullopt);
    }
    // This test has no fixture to reset the shared session, so it clears the session itself.
    UserService::shared().removeDataUserService();
}

TEST(EndpointEncoding, QueryForGetAndJSONBodyOtherwise) {
    // GET cases put parameters in the query. Other methods use a JSON body, including a DELETE
    // that sends no body.
    EXPECT_EQ(APIManager::topSales().encoding(), net::ParameterEncoding::urlQuery);
    EXPECT_EQ(APIManager::deleteAddress(1, 2).encoding(), net::ParameterEncoding::jsonBody);
    EXPECT_EQ(APIManager::setAddress().encoding(), net::ParameterEncoding::jsonBody);
}

}  // namespace
