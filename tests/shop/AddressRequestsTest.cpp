/*
 * Checks the address requests against the shop test server: district and ward lists, creating an
 * address and seeing it in the refreshed cache, refusing to send a form that cannot be encoded,
 * and setting a default or deleting with the answer each reply gives. districts() and change()
 * start a call, wait for its first answer and then run the loop until idle, so a second answer
 * would also be counted. Fixture data gives the expected lists, faults injected on a path give
 * failing replies, and the console capture checks the log lines.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/AddressService.hpp"
#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::fixture;

class AddressRequests : public shoptest::ShopServerTest {
protected:
    // Records every answer, so count shows whether the lookup answered more than once.
    Calls<std::vector<WardDistrictData>> districts(int64_t province) {
        Calls<std::vector<WardDistrictData>> calls;
        AddressService::getDistrictData(province, [&](auto list) { calls.record(std::move(list)); });
        waitFor([&] { return calls.count > 0; });
        // Running the loop until idle after the first answer lets any extra answer land before the
        // count is read.
        loop().runUntilIdle();
        return calls;
    }

    template <typename Call>
    Calls<bool> change(Call call) {
        Calls<bool> calls;
        call([&](std::optional<bool> ok) { calls.record(ok); });
        // A change answers once for every reply; wait for the server to have seen it and the answer to land.
        waitFor([&] { return calls.count > 0; });
        loop().runUntilIdle();
        return calls;
    }

    // UserID 101 matches the signed-in customer that the default request names below.
    static AddressParam newAddress() {
        return AddressParam{.UserID = 101,
                            .CustomerName = "Lê Văn Cường",
                            .Phone = "0987654321",
                            .Province = 1,
                            .District = 1,
                            .Ward = 4,
                            .Address = "8 Phố Trúc Bạch",
                            .AddressType = 1,
                            .IsDefault = 1,
                            .Lat = 21.046,
                            .Long = 105.84};
    }
};

TEST_F(AddressRequests, DistrictsAndWardsOrAnEmptyList) {
    json hanoi = fixture("areas")[0];
    foundation::Console::Capture console;
    auto good = districts(hanoi["ID"]);
    ASSERT_EQ(good.count, 1);
    ASSERT_TRUE(good.last);
    ASSERT_EQ(good.last->size(), hanoi["Districts"].size());
    // Each name is the fixture's prefix, a space, then its name.
    EXPECT_EQ(good.last->at(0).getName(), hanoi["Districts"][0]["Prefix"].get<std::string>() + " " +
                                              hanoi["Districts"][0]["Name"].get<std::string>());
    EXPECT_TRUE(console.contains("[AddressService.getDistrictData(with:completion:)] ["));
    EXPECT_TRUE(console.contains("request getDistrictData Success with: "));
    EXPECT_EQ(lastRequest("/area/district").target, "/area/district?provinceID=" + hanoi["ID"].dump());

    // An unknown province answers with an empty list.
    auto none = districts(987654);
    EXPECT_EQ(none.last, std::vector<WardDistrictData>{});

    // A 500 reply still answers once, with an empty list.
    server().injectFault("/area/district", {.status = 500, .body = "[]"});
    console.clear();
    auto failed = districts(1);
    ASSERT_EQ(failed.count, 1);
    EXPECT_EQ(failed.last, std::vector<WardDistrictData>{});  // a list, never nothing
    EXPECT_TRUE(console.contains("request getDistrictData Fail with: Lỗi"));

    Calls<std::vector<WardDistrictData>> wards;
    AddressService::getWardData(hanoi["Districts"][0]["ID"], [&](auto list) { wards.record(std::move(list)); });
    ASSERT_TRUE(waitFor([&] { return wards.count > 0; }));
    ASSERT_TRUE(wards.last);
    EXPECT_EQ(wards.last->size(), hanoi["Districts"][0]["Wards"].size());
}

TEST_F(AddressRequests, CreateSendsTheFormAndTheCacheRefreshSeesIt) {
    ASSERT_TRUE(signIn());
    foundation::Console::Capture console;
    auto created = change([](auto done) { AddressService::requestCreateAddress(newAddress(), done); });
    ASSERT_EQ(created.count, 1);
    EXPECT_EQ(created.last, true);
    // The sent body is exactly the encoded form.
    EXPECT_EQ(json::parse(lastRequest("/customer/address").body), convertObjectToDictionary(newAddress()));
    EXPECT_TRUE(console.contains("request requestCreateAddress with Param: "));
    EXPECT_TRUE(console.contains("request requestCreateAddress Success with: "));

    auto refreshed = change([](auto done) { CommonAPIService::getAddressData(done); });
    EXPECT_EQ(refreshed.last, true);
    // The new address is flagged default, so the refreshed cache returns it as the default and
    // holds one more address than the fixture.
    auto cached = CommonService::shared().defaultAddress();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Address, "8 Phố Trúc Bạch");
    EXPECT_EQ(CommonService::shared().getAddresses().size(), fixture("addresses")["101"].size() + 1);

    auto refused = change([](auto done) {
        AddressParam incomplete = newAddress();
        // The server refuses an empty street text, giving false.
        incomplete.Address = "";
        AddressService::requestCreateAddress(incomplete, done);
    });
    EXPECT_EQ(refused.last, false);
}

TEST_F(AddressRequests, AddressThatCannotBeWrittenIsNotSent) {
    ASSERT_TRUE(signIn());
    foundation::Console::Capture console;
    auto calls = change([](auto done) {
        AddressParam param = newAddress();
        // Infinity cannot be written as JSON, so the call answers false and no request reaches the
        // server.
        param.Lat = std::numeric_limits<double>::infinity();
        AddressService::requestCreateAddress(param, done);
    });
    ASSERT_EQ(calls.count, 1);
    EXPECT_EQ(calls.last, false);
    EXPECT_EQ(requestsTo("/customer/address"), 0);
    EXPECT_TRUE(console.contains("[\U0001F525] [AddressService.requestCreateAddress(with:completion:)] ["));
    EXPECT_TRUE(console.contains("request requestCreateAddress Fail with: "));
}

TEST_F(AddressRequests, DefaultAndDeleteNameTheCustomerAndSucceedOnAnyText) {
    ASSERT_TRUE(signIn());
    auto second = fixture("addresses")["101"][1]["ID"].get<int64_t>();
    auto third = fixture("addresses")["101"][2]["ID"].get<int64_t>();

    auto made = change([&](auto done) { AddressService::requestSetDefaultAddress(second, done); });
    EXPECT_EQ(made.last, true);
    // Both IDs travel in the query string of a PUT.
    EXPECT_EQ(lastRequest("/customer/address/default").target,
              "/customer/address/default?userID=101&addressID=" + std::to_string(second));
    EXPECT_EQ(lastRequest("/customer/address/default").method, "PUT");

    auto deleted = change([&](auto done) { AddressService::requestDeleteAddress(third, done); });
    EXPECT_EQ(deleted.last, true);
    EXPECT_EQ(lastRequest("/customer/address").method, "DELETE");

    struct Case {
        devserver::Fault fault;
        std::optional<bool> answer;
    };
    // A 200 reply whose body is a JSON string counts as success whatever it says; an object body
    // or an error status answers null.
    const std::vector<Case> cases = {
        {{.status = 200, .body = R"("bất kỳ")"}, true},
        {{.status = 200, .body = R"({"Message":"OK"})"}, std::nullopt},
        {{.status = 400, .body = R"("OK")"}, std::nullopt},
    };
    for (const auto& c : cases) {
        server().injectFault("/customer/address/default", c.fault);
        auto calls = change([](auto done) { AddressService::requestSetDefaultAddress(1, done); });
        ASSERT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, c.answer);
    }

    // Nobody signed in: the user is -1 and the server refuses.
    quelvo::UserService::shared().removeDataUserService();
    // Faults are cleared so the only change is that nobody is signed in.
    server().clearFaults();
    foundation::Console::Capture console;
    auto anonymous = change([](auto done) { AddressService::requestDeleteAddress(5, done); });
    ASSERT_EQ(anonymous.count, 1);
    EXPECT_EQ(anonymous.last, std::nullopt);
    // The user ID -1 goes out in the query, and the server's refusal answers null.
    EXPECT_EQ(lastRequest("/customer/address").target, "/customer/address?userID=-1&addressID=5");
    EXPECT_TRUE(console.contains("request requestDeleteAddress Fail with: Token Invalid"));
}

}  // namespace
