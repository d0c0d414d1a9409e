/*
 * Exercises the order calls of OrderService against the test server: creating an order from the
 * cart, listing a user's orders, cancelling by code, and turning a result into a dictionary. Each
 * helper starts an asynchronous request, waits until its completion is recorded, then runs the
 * loop until idle so that a second completion would raise the count above the asserted 1. Faults
 * injected on a path change what the server answers there, and Console::Capture collects log
 * output for checking. Most tests first assert that signIn succeeds.
 */
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/ProductService.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Order/OrderManager.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::fixture;

// The fixture adds blocking helpers over the asynchronous product and order calls; OrderCalls
// records each (ok, result) pair passed to requestOrder's completion.
class OrderRequests : public shoptest::ShopServerTest {
protected:
    using OrderCalls = Calls<std::pair<std::optional<bool>, std::optional<OrderResponse>>>;

    // Fetches a product's detail and blocks until the callback runs, returning nullopt when the
    // callback delivered no product.
    std::optional<ProductData> productDetail(int64_t id) {
        std::optional<ProductData> product;
        bool done = false;
        // The comma operator stores the product and sets done within the same expression.
        ProductService::requestProductDetail(id, [&](auto value) { product = std::move(value), done = true; });
        waitFor([&] { return done; });
        return product;
    }

    OrderCalls send(const OrderData& order) {
        OrderCalls calls;
        OrderService::requestOrder(order, [&](auto ok, auto result) { calls.record(std::make_pair(ok, result)); });
        // Waiting on count stops at the first completion, and draining the loop afterwards lets
        // any further completion be counted before the caller asserts.
        waitFor([&] { return calls.count > 0; });
        loop().runUntilIdle();
        return calls;
    }

    // The order the checkout builds from the cart: one line per cart line, no prices.
    static OrderData checkoutOrder(int64_t paymentMethod) {
        // Builds one order line per cart line from product, group, SKU, quantity and note, leaving
        // the last three fields empty; the expected request body carries no prices.
        std::vector<OrderDetail> lines;
        for (const auto& line : CartManager::shared().getDataCart())
            lines.push_back(OrderDetail{line.ProductID, line.GroupID, line.SKU, line.Quantity, line.Note, std::nullopt,
                                        std::nullopt, std::nullopt});
        return OrderData{.UserID = 101,
                         .Province = 1,
                         .District = 1,
                         .Ward = 1,
                         .ShipName = "Nguyễn Văn An",
                         .ShipAddress = "12 Phố Phúc Xá",
                         .Phone = "0901234567",
                         .PaymentMethod = paymentMethod,
                         .OrderDetails = lines,
                         .IsVAT = true,
                         .VATCompanyName = "Công ty TNHH Thương mại An Phát",
                         .VATTaxCode = "0101234567",
                         .VATEmail = "ketoan@anphat.example.com",
                         .VATAddress = "25 Phố Quán Thánh, Ba Đình, Hà Nội"};
    }
};

TEST_F(OrderRequests, CheckoutSendsTheCartAsOrderLinesWithoutPrices) {
    ASSERT_TRUE(signIn());
    auto phone = productDetail(101);
    auto shirt = productDetail(501);
    ASSERT_TRUE(phone && shirt);
    auto& cart = CartManager::shared();
    // The phone line carries a note, and its group comes from the product's own option text.
    cart.addNewCart(phone, phone->ID, phone->getGroupID("256GB"), 1, "Giao giờ hành chính");
    cart.addNewCart(shirt, shirt->ID, shirt->getGroupID("Trắng"), 2, std::nullopt);
    // This add has the same product and group as the one before, so it merges into quantity 3 and
    // the earlier absent note is kept; that is why the second order line has 3 pieces and no Note.
    cart.addNewCart(shirt, shirt->ID, shirt->getGroupID("Trắng"), 1, "bỏ qua");

    foundation::Console::Capture console;
    auto calls = send(checkoutOrder(2));
    ASSERT_EQ(calls.count, 1);
    EXPECT_EQ(calls.last->first, true);
    ASSERT_TRUE(calls.last->second);
    const auto& result = *calls.last->second;
    EXPECT_FALSE(result.OrderCode.value_or("").empty());
    EXPECT_FALSE(result.Url.value_or("").empty());  // gateway payment has a page

    // The body is compared as parsed JSON, so key order and spacing do not matter, but absent
    // optionals must be left out because a null value would not match.
    auto request = lastRequest("/order/create");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(json::parse(request.body), json::parse(R"({
        "UserID":101,"Province":1,"District":1,"Ward":1,"ShipName":"Nguyễn Văn An","ShipAddress":"12 Phố Phúc Xá",
        "Phone":"0901234567","PaymentMethod":2,"IsVAT":true,
        "VATCompanyName":"Công ty TNHH Thương mại An Phát","VATTaxCode":"0101234567",
        "VATEmail":"ketoan@anphat.example.com","VATAddress":"25 Phố Quán Thánh, Ba Đình, Hà Nội",
        "OrderDetails":[
            {"ProductID":101,"GroupID":10102,"SKU":"KV-DT-101","Quantity":1,"Note":"Giao giờ hành chính"},
            {"ProductID":501,"GroupID":50101,"SKU":")" + shirt->SKU.value_or("") + R"(","Quantity":3}]})"));
    // Checks only the first header with the given name, and returns false if no header has that
    // name.
    auto has = [&](const std::string& name, const std::string& value) {
        for (const auto& [key, text] : request.headers)
            if (key == name) return text == value;
        return false;
    };
    // The UserName header is expected to be the phone number shown here.
    EXPECT_TRUE(has("UserName", "0901234567"));
    EXPECT_TRUE(has("Content-Type", "application/json"));
    // The request and its outcome are both expected in the log, tagged with the method's label.
    EXPECT_TRUE(console.contains("[OrderManager.requestOrder(with:completion:)] ["));
    EXPECT_TRUE(console.contains("requestOrder with param: "));
    EXPECT_TRUE(console.contains("requestOrder Data: "));
}

TEST_F(OrderRequests, CreateFailuresPassOnWhatTheAnswerHeld) {
    ASSERT_TRUE(signIn());
    // A minimal order with one line, sent again for every fault case.
    OrderData order{.UserID = 101, .PaymentMethod = 1,
                    .OrderDetails = std::vector<OrderDetail>{{.ProductID = 101, .GroupID = 10101, .Quantity = 1}}};
    // Each case pairs a server fault with the expected ok flag, the expected result and a piece of
    // text the log must contain.
    struct Case {
        const char* what;
        devserver::Fault fault;
        bool ok;
        std::optional<OrderResponse> value;
        const char* logged;
    };
    // A 400 body's Message is still decoded and passed on with ok false, a 401 or a dropped
    // connection gives no value, and a 200 with an empty object counts as success with an
    // all-empty OrderResponse.
    const std::vector<Case> cases = {
        {"400 with a message", {.status = 400, .body = R"({"Message":"Hết hàng"})"}, false,
         OrderResponse{.Message = "Hết hàng"}, "requestOrder Fail with Error: Lỗi"},
        {"401", {.status = 401, .body = "{}"}, false, std::nullopt, "requestOrder Fail with Error: Token Invalid"},
        {"no answer", {.dropConnection = true}, false, std::nullopt, "requestOrder Fail with Error: "},
        {"200 without keys", {.status = 200, .body = "{}"}, true, OrderResponse{}, "requestOrder Data: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault is reinjected for each case so that every case sees its own answer.
        server().injectFault("/order/create", c.fault);
        foundation::Console::Capture console;
        auto calls = send(order);
        ASSERT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last->first, c.ok);
        EXPECT_EQ(calls.last->second, c.value);
        EXPECT_TRUE(console.contains(c.logged)) << console.text();
    }
}

TEST_F(OrderRequests, OrderThatCannotBeWrittenIsNotSent) {
    ASSERT_TRUE(signIn());
    // An order whose Discount is NaN is expected to fail locally before it is sent.
    OrderData order{.UserID = 101, .PaymentMethod = 1, .Discount = std::numeric_limits<double>::quiet_NaN()};
    foundation::Console::Capture console;
    auto calls = send(order);
    ASSERT_EQ(calls.count, 1);
    EXPECT_EQ(calls.last->first, false);
    EXPECT_FALSE(calls.last->second);
    // No request may reach the server, yet the completion still runs exactly once with false and
    // no result.
    EXPECT_EQ(requestsTo("/order/create"), 0);
    EXPECT_TRUE(console.contains("[\U0001F525] [OrderManager.requestOrder(with:completion:)] ["));
    EXPECT_TRUE(console.contains("requestOrder Fail with Error: "));
}

TEST_F(OrderRequests, HistoryListsEveryStatusOrAnEmptyListOnFailure) {
    ASSERT_TRUE(signIn());
    using ListCalls = Calls<std::pair<std::optional<bool>, std::optional<std::vector<OrderData>>>>;
    // Lists user 101's orders and blocks the same way send does.
    auto list = [&] {
        ListCalls calls;
        OrderService::requestGetYourOrder(101, [&](auto ok, auto orders) { calls.record(std::make_pair(ok, orders)); });
        waitFor([&] { return calls.count > 0; });
        loop().runUntilIdle();
        return calls;
    };
    auto good = list();
    ASSERT_EQ(good.count, 1);
    EXPECT_EQ(good.last->first, true);
    ASSERT_TRUE(good.last->second);
    // The number of orders must equal the number seeded for user 101 in the orders fixture.
    EXPECT_EQ(good.last->second->size(), fixture("orders")["101"].size());
    std::set<int64_t> statuses;
    for (const auto& order : *good.last->second) {
        // An absent Status is read as 0, which is not in the expected set, so such an order would
        // fail the comparison.
        statuses.insert(order.Status.value_or(0));
        EXPECT_GT(order.totalQuantity(), 0);
    }
    EXPECT_EQ(statuses, (std::set<int64_t>{1, 2, 3, 4, 6}));
    EXPECT_EQ(lastRequest("/order/gets").target, "/order/gets?userID=101");

    // A 200 answer whose second Status is a string, and a 500 answer, must both give ok false with
    // an empty vector rather than no vector.
    for (const auto& fault : std::vector<devserver::Fault>{{.status = 200, .body = R"([{"Status":1},{"Status":"2"}])"},
                                                           {.status = 500, .body = "[]"}}) {
        server().injectFault("/order/gets", fault);
        foundation::Console::Capture console;
        auto failed = list();
        ASSERT_EQ(failed.count, 1);
        EXPECT_EQ(failed.last->first, false);
        EXPECT_EQ(failed.last->second, std::vector<OrderData>{});
        EXPECT_TRUE(console.contains("[OrderManager.requestGetYourOrder(with:completion:)] ["));
        EXPECT_TRUE(console.contains("requestGetYourOrder Fail with Error: "));
    }
    // A 200 answer with an empty array is a success carrying an empty list, so only the flag
    // separates it from a failure.
    server().injectFault("/order/gets", {.status = 200, .body = "[]"});
    auto empty = list();
    EXPECT_EQ(empty.last->first, true);
    EXPECT_EQ(empty.last->second, std::vector<OrderData>{});
}

TEST_F(OrderRequests, CancelTakesATextAnswer) {
    ASSERT_TRUE(signIn());
    using TextCalls = Calls<std::pair<std::optional<bool>, std::optional<std::string>>>;
    auto cancel = [&](const std::string& code) {
        TextCalls calls;
        OrderService::requestDeleteYourOrder(code, [&](auto ok, auto text) { calls.record(std::make_pair(ok, text)); });
        waitFor([&] { return calls.count > 0; });
        loop().runUntilIdle();
        return calls;
    };
    std::string processing;
    const json seeded = fixture("orders")["101"];
    // The loop overwrites processing for each order with Status 1, so the code of the last such
    // order is used.
    for (const auto& order : seeded)
        if (order["Status"] == 1) processing = order["Code"];
    auto done = cancel(processing);
    ASSERT_EQ(done.count, 1);
    EXPECT_EQ(done.last->first, true);
    EXPECT_FALSE(done.last->second.value_or("").empty());

    // The order's status has already changed, so the server refuses, and the completion gets false
    // with an empty string rather than no value.
    auto refused = cancel(processing);  // no longer being processed
    EXPECT_EQ(refused.last->first, false);
    EXPECT_EQ(refused.last->second, "");

    // A code is one query value: a blank or an ampersand cannot add another parameter.
    server().injectFault("/order/cancel", {.status = 200, .body = R"("OK")"});
    // The server is made to answer a JSON string, and the code is sent percent-encoded as a single
    // value: the blank becomes %20, & becomes %26 and = becomes %3D.
    auto odd = cancel("KV 1&x=2");
    EXPECT_EQ(lastRequest("/order/cancel").target, "/order/cancel?code=KV%201%26x%3D2");
    EXPECT_EQ(odd.last->first, true);
    EXPECT_EQ(odd.last->second, "OK");

    // A JSON object where text is expected counts as a failure with empty text.
    server().injectFault("/order/cancel", {.status = 200, .body = R"({"Message":"OK"})"});
    auto object = cancel("KV1");
    EXPECT_EQ(object.last->first, false);
    EXPECT_EQ(object.last->second, "");
}

TEST_F(OrderRequests, PayAgainResultAsTheHostReceivesIt) {
    // Url is left absent to check that absent fields are omitted from the dictionary.
    OrderResponse result{.OrderCode = "KV00005005",
                         .Url = std::nullopt,
                         .OrderDetails = std::vector<OrderDetail>{{.ProductID = 101, .Quantity = 1, .Price = 6990000}},
                         .UserName = "Nguyễn Văn An",
                         .Phone = "0901234567"};
    // Url and Voucher are absent, so neither key may appear in the dictionary.
    EXPECT_EQ(convertObjectToDictionary(result), json::parse(R"({"OrderCode":"KV00005005",
        "OrderDetails":[{"ProductID":101,"Quantity":1,"Price":6990000.0}],"UserName":"Nguyễn Văn An",
        "Phone":"0901234567"})"));
    // Once set, the voucher appears as a nested object holding only its set fields.
    result.Voucher = Voucher{.Code = "VRK10", .UseType = 1};
    EXPECT_EQ(convertObjectToDictionary(result)["Voucher"], json::parse(R"({"Code":"VRK10","UseType":1})"));
}

}  // namespace
