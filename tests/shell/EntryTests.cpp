/*
 * Checks the module's entry point: which first screen quelvoViewController returns for a given
 * customer dictionary, how a record that fails to decode signs the customer out and clears the
 * cached data, and how payment, login and logout events reach a delegate. customer() builds the
 * records the cases feed in, and Recorder keeps every delegate call with its payload. Further
 * tests reach the entry class by name to set the server choice, and use the order list and
 * sign-out helpers the host calls.
 */
#include "ShellFixture.hpp"

#include "Quelvo/Config.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "platform/foundation/JSONSerialization.hpp"
#include "platform/foundation/ObjectRuntime.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell_test {
namespace {

using quelvo::Quelvo;
using quelvo::UserService;

// The token is written only when given, so a null token leaves the key out while an empty string
// writes it empty.
nlohmann::json customer(std::optional<std::string> token) {
    nlohmann::json record = {{"ID", 101}, {"Phone", "0901234567"}, {"FullName", "Nguyễn Văn An"}};
    if (token) record["Token"] = *token;
    return record;
}

// A customer whose unused field holds arrays nested deeper than any outside JSON may be.
nlohmann::json nestedPastTheCap() {
    // The loop runs maximumDepth plus one times, each pass wrapping the value in one more array;
    // with a cap of 2 the string ends three arrays deep, and the record object adds a level above
    // that.
    nlohmann::json deep = "x";
    for (int level = 0; level <= foundation::JSONSerialization::maximumDepth; ++level)
        deep = nlohmann::json::array({std::move(deep)});
    auto record = customer("abc");
    record["Extra"] = std::move(deep);
    return record;
}

class Recorder : public quelvo::QuelvoDelegatePresenter {
public:
    void onGoToPayment(const nlohmann::json& with) override { events.emplace_back("onGoToPayment", with); }
    void onLogin(const nlohmann::json& with) override { events.emplace_back("onLogin", with); }
    // Logout carries no payload, so it is recorded with null.
    void onLogOut() override { events.emplace_back("onLogOut", nullptr); }
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

class Entry : public ShellFixture {};

TEST_F(Entry, TheFirstScreenFollowsTheSessionsToken) {
    enum class Screen { signIn, container };
    struct Case {
        const char* name;
        std::optional<nlohmann::json> earlier;  // a dictionary opened with before
        std::optional<nlohmann::json> userData;
        Screen screen;
        bool signedIn;
        std::optional<std::string> fullName;
    };
    // Per the table: a non-empty token opens the container; a missing or empty token shows sign-in
    // yet keeps the customer loaded; keys in other letter case decode to a customer with no name;
    // no dictionary keeps the earlier customer; and a record that fails to decode shows sign-in
    // and clears the customer.
    const Case cases[] = {
        {"a token", std::nullopt, customer("abc"), Screen::container, true, "Nguyễn Văn An"},
        {"no token", std::nullopt, customer(std::nullopt), Screen::signIn, true, "Nguyễn Văn An"},
        {"an empty token", std::nullopt, customer(""), Screen::signIn, true, "Nguyễn Văn An"},
        {"no dictionary on a fresh session", std::nullopt, std::nullopt, Screen::signIn, false, std::nullopt},
        {"no dictionary keeps the earlier customer", customer("abc"), std::nullopt, Screen::container, true,
         "Nguyễn Văn An"},
        {"keys in another spelling are not read", std::nullopt,
         nlohmann::json{{"full_name", "An"}, {"token", "abc"}}, Screen::signIn, true, std::nullopt},
        {"a record that does not decode signs the earlier customer out", customer("abc"),
         nlohmann::json{{"ID", "101"}, {"Token", "xyz"}}, Screen::signIn, false, std::nullopt},
        {"a list is no record", customer("abc"), nlohmann::json::array({customer("abc")}), Screen::signIn, false,
         std::nullopt},
        {"text that is not UTF-8 is no record", customer("abc"),
         nlohmann::json{{"FullName", "\xC3\x28"}, {"Token", "xyz"}}, Screen::signIn, false, std::nullopt},
        {"a value nested past the cap is no record", customer("abc"), nestedPastTheCap(), Screen::signIn, false,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the session so no case starts from the previous case's customer.
        UserService::shared().removeDataUserService();
        // Opened with the host as the review screen, so the check below proves that the later call
        // replaces it.
        if (c.earlier) Quelvo::quelvoViewController(hostHome, c.earlier);
        auto review = std::make_shared<ui::ViewController>();
        auto first = Quelvo::quelvoViewController(review, c.userData);
        if (c.screen == Screen::container)
            EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::TabBarViewController>(first));
        else
            EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::LoginViewController>(first));
        EXPECT_EQ(UserService::shared().isLoggedIn, c.signedIn);
        EXPECT_EQ(UserService::shared().getDataUser().FullName, c.fullName);
        EXPECT_EQ(Quelvo::reviewViewController(), review);
    }
}

TEST_F(Entry, ARecordThatDoesNotDecodeClearsTheCustomersCachesAndPrintsNoValues) {
    Quelvo::quelvoViewController(hostHome, customer("abc"));
    quelvo::Voucher voucher;
    voucher.Code = "GIAM10";
    quelvo::AddressData address;
    address.ID = 5;
    quelvo::CartManager::shared().setVoucher(voucher);
    quelvo::CartManager::shared().addNewCart(std::nullopt, 1, 1, 2, std::nullopt);
    quelvo::CommonService::shared().setAddresses({address});
    quelvo::VoucherService::shared().setDataVouchers({voucher});
    // Empties the console so only the failing call's output is checked.
    console.clear();

    // Gender holds text where the record expects another type, so decoding fails at that key.
    Quelvo::quelvoViewController(hostHome, nlohmann::json{{"Phone", "0912345678"}, {"Gender", "nữ"}, {"Token", "s3cr3t"}});

    EXPECT_FALSE(UserService::shared().isLoggedIn);
    EXPECT_EQ(quelvo::CartManager::shared().voucherData(), std::nullopt);
    EXPECT_TRUE(quelvo::CommonService::shared().getAddresses().empty());
    EXPECT_TRUE(quelvo::VoucherService::shared().getVouchers().empty());
    // Cart lines survive the failure, unlike the voucher, the addresses and the voucher list.
    EXPECT_EQ(quelvo::CartManager::shared().totalQuantity(), 2) << "the cart lines are nobody's";
    EXPECT_TRUE(console.contains("typeMismatch at \"Gender\"")) << console.text();
    // The error names the key but prints none of the record's values.
    for (const char* value : {"0912345678", "nữ", "s3cr3t"}) EXPECT_FALSE(console.contains(value)) << value;
}

TEST_F(Entry, EventsReachTheDelegateReadAtTheMomentAndStopWhenItIsReleased) {
    auto recorder = std::make_shared<Recorder>();
    Quelvo::shared().setDelegate(recorder);
    // Opens the module with no dictionary, so the events start from an empty customer.
    Quelvo::quelvoViewController(hostHome, std::nullopt);
    auto& entry = Quelvo::shared();

    // A missing order goes out as an empty object, and an order with only its code set goes out
    // with just that key.
    entry.didGoToPayment(std::nullopt);
    quelvo::OrderResponse order;
    order.OrderCode = "DH001";
    entry.didGoToPayment(order);
    // Login sends the customer as it stands at each call: empty at first, then the phone and token
    // just stored.
    entry.didLogin();
    UserService::shared().setDataUser(quelvo::UserData{.Phone = "0901234567", .Token = "abc"});
    entry.didLogin();
    entry.didLogOut();
    EXPECT_EQ(recorder->events, (std::vector<std::pair<std::string, nlohmann::json>>{
                                    {"onGoToPayment", nlohmann::json::object()},
                                    {"onGoToPayment", {{"OrderCode", "DH001"}}},
                                    {"onLogin", nlohmann::json::object()},
                                    {"onLogin", {{"Phone", "0901234567"}, {"Token", "abc"}}},
                                    {"onLogOut", nullptr},
                                }));

    // Once the test drops its reference the delegate is gone and the entry reports none; the
    // events after that are sent with no one to receive them.
    std::weak_ptr<Recorder> weak = recorder;
    recorder.reset();
    EXPECT_TRUE(weak.expired()) << "the module holds the delegate weakly";
    EXPECT_EQ(entry.delegate(), nullptr);
    entry.didGoToPayment(std::nullopt);
    entry.didLogin();
    entry.didLogOut();
}

TEST_F(Entry, TheHostReachesTheClassAndTheServerChoiceByName) {
    // Builds the entry class from its name, as the host does.
    auto object = foundation::ObjectRuntime::make("Quelvo.Quelvo");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->value("buildType"), nlohmann::json("PROD")) << "a new instance reads PROD";
    // A new instance's text does not reach the shared config until it is assigned.
    EXPECT_EQ(quelvo::Config::sharedInstance().getBuildType(), quelvo::BuildType::VRK) << "until assigned";
    EXPECT_TRUE(object->setValue("PROD", "buildType"));
    EXPECT_EQ(quelvo::Config::sharedInstance().getBuildType(), quelvo::BuildType::PROD);
    // The match is case-sensitive: lower case "prod" selects VRK.
    EXPECT_TRUE(object->setValue("prod", "buildType"));
    EXPECT_EQ(quelvo::Config::sharedInstance().getBuildType(), quelvo::BuildType::VRK);
    // A number is refused, and the text stays the last one assigned.
    EXPECT_FALSE(object->setValue(1, "buildType"));
    EXPECT_EQ(object->value("buildType"), nlohmann::json("prod"));
    // The shared instance still reads PROD, so each instance keeps its own text while the config
    // they set is shared.
    EXPECT_EQ(Quelvo::shared().buildType(), "PROD") << "another instance keeps its own text";
}

TEST_F(Entry, OrderListAndSignOutForTheHost) {
    // The order list is returned even before any customer is set.
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::MyOrderViewController>(Quelvo::goToMyOrder()));
    Quelvo::quelvoViewController(hostHome, customer("abc"));
    // After sign-out, the next open with no dictionary shows sign-in.
    Quelvo::clearUserQuelvo();
    EXPECT_FALSE(UserService::shared().isLoggedIn);
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::LoginViewController>(Quelvo::quelvoViewController(hostHome, std::nullopt)));
}

}  // namespace
}  // namespace shell_test
