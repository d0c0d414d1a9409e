/*
 * Drives OrderPresenter straight against the test server, with FakeOrderView turning each callback
 * into a string so whole sequences can be compared. SetUp signs customer 101 in with the cached
 * lists and fills the cart. Most tests then read the JSON body of the last /order/create request.
 * The tests cover which keys each delivery type sends, when the invoice fields go, the refusal
 * when there is no default address, exactly one callback per server answer under injected faults,
 * and default-address changes. A final test checks that answers arriving after the presenter and
 * view are released update only the shared cache.
 */
#include "OrderFixture.hpp"

#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/ViewControllers/Order/OrderPresenter.hpp"

#include <memory>
#include <string>
#include <vector>

namespace order_test {
namespace {

using nlohmann::json;
using quelvo::CommonService;
using quelvo::OrderPresenter;
using quelvo::OrderResponse;
using quelvo::PaymentType;
using quelvo::StoreData;
using quelvo::Voucher;
using Keys = std::vector<std::string>;

// The order screen as its presenter sees it: what it was told, in order.
struct FakeOrderView : quelvo::OrderView {
    void onCheckCreateOrderFail(const std::optional<std::string>& with) override {
        // A failure without a message is recorded as "(none)", which the fault cases expect for
        // 401, 500 and dropped connections.
        events.push_back("fail " + with.value_or("(none)"));
    }
    void onCheckCreateOrderSuccess(const OrderResponse& with) override {
        // The message is appended only when present: OrderCode "KV1" with Message "Chờ duyệt"
        // gives "success KV1 Chờ duyệt", and a bare code gives "success KV1".
        events.push_back("success " + with.OrderCode.value_or("") + (with.Message ? " " + *with.Message : ""));
        // Kept so a test can build its expected event from the code the server chose.
        response = with;
    }
    void onCheckSetIsDefaultSuccess() override { events.push_back("default set"); }

    std::vector<std::string> events;
    std::optional<OrderResponse> response;
};

class Presenter : public OrderFixture {
protected:
    void SetUp() override {
        OrderFixture::SetUp();
        // Sign-in and cached lists must come first; each step clears the request log, so the tests
        // see only their own requests.
        signInWithLists();
        fillCart();
    }
    // Sends an order and waits for the answer.
    void order(std::optional<Voucher> voucher, std::optional<PaymentType> type, int64_t selectedType,
               std::optional<StoreData> store, bool isVAT) {
        presenter->requestOrder(voucher, type, selectedType, store, isVAT);
        // Returns on the first event, so callers clear events beforehand or the wait would be met
        // by an old one.
        ASSERT_TRUE(waitFor([&] { return !view->events.empty(); }));
    }
    // Only the ID reaches the order body; the name is filler.
    static StoreData store(int64_t id) { return StoreData{.ID = id, .StoreName = "Kelvarn"}; }

    std::shared_ptr<FakeOrderView> view = std::make_shared<FakeOrderView>();
    std::shared_ptr<OrderPresenter> presenter = std::make_shared<OrderPresenter>(view);
};

// Alphabetical, because keys() yields object keys in nlohmann::json's sorted order.
const Keys deliveryKeys{"District", "IsVAT", "OrderDetails", "PaymentMethod", "Phone", "Province",
                        "ShipAddress", "ShipName", "UserID", "VoucherCode", "Ward"};
// Sent only when isVAT is true; a test merges these with the delivery keys and sorts the result.
const Keys vatKeys{"VATAddress", "VATCompanyName", "VATEmail", "VATTaxCode"};

TEST_F(Presenter, ADeliveryOrderGoesToTheDefaultAddressWithTheCartLines) {
    // Selected type 1 is delivery: the store passed here sends no StoreID, and this payment type
    // maps to PaymentMethod 2.
    order(Voucher{.Code = "VRK10"}, PaymentType::gateWayTorvane, 1, store(2), false);
    // Exactly one event, built from the response's own code.
    EXPECT_EQ(view->events, (std::vector<std::string>{"success " + view->response->OrderCode.value_or("?")}));
    const json body = lastOrder();
    EXPECT_EQ(keys(body), deliveryKeys) << body.dump();
    EXPECT_EQ(body["UserID"], 101);
    EXPECT_EQ(body["ShipName"], "Nguyễn Văn An");
    EXPECT_EQ(body["ShipAddress"], "12 Phố Phúc Xá");
    EXPECT_EQ(body["Phone"], "0901234567");
    EXPECT_EQ(body["Province"], 1);
    EXPECT_EQ(body["PaymentMethod"], 2);
    EXPECT_EQ(body["VoucherCode"], "VRK10");
    EXPECT_EQ(body["IsVAT"], false);
    // Lines follow cart order; Note appears only on the line that was given one.
    EXPECT_EQ(body["OrderDetails"],
              json::parse(R"([{"ProductID":501,"GroupID":50101,"SKU":"KV-TT-501","Quantity":2,"Note":"Gói quà"},
                              {"ProductID":402,"GroupID":40201,"SKU":"KV-GD-402","Quantity":1}])"));
}

// Types 2, 0 and 3 all produce the pick-up body. StoreID is left out when no store is given, and
// PaymentMethod is left out when no type is given.
TEST_F(Presenter, APickUpOrderNamesTheCustomerAndTheStoreAndEveryOtherTypeIsAPickUp) {
    const Keys pickUpKeys{"District", "IsVAT",    "OrderDetails", "PaymentMethod", "Phone", "Province",
                          "ShipAddress", "ShipName", "StoreID",   "UserID",        "Ward"};
    struct Case {
        int64_t selectedType;
        std::optional<StoreData> store;
        std::optional<PaymentType> type;
        Keys keys;
    };
    Keys withoutStore = pickUpKeys;
    std::erase(withoutStore, "StoreID");
    Keys withoutMethod = pickUpKeys;
    std::erase(withoutMethod, "PaymentMethod");
    const Case cases[] = {
        {2, store(3), PaymentType::pickup, pickUpKeys},
        {0, store(3), PaymentType::billTorvane, pickUpKeys},
        {3, std::nullopt, PaymentType::pickup, withoutStore},
        {2, store(3), std::nullopt, withoutMethod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("selectedType " + std::to_string(c.selectedType));
        // Each pass starts clean, so lastOrder and the wait see only this pass.
        server().clearRequestLog();
        view->events.clear();
        presenter->requestOrder(std::nullopt, c.type, c.selectedType, c.store, false);
        ASSERT_TRUE(waitFor([&] { return !view->events.empty(); }));
        const json body = lastOrder();
        EXPECT_EQ(keys(body), c.keys) << body.dump();
        EXPECT_EQ(body["ShipName"], "Nguyễn Văn An");
        // A pick-up body sends this literal instead of a street.
        EXPECT_EQ(body["ShipAddress"], "StoreAddress");
        EXPECT_EQ(body["Phone"], "0901234567");
        EXPECT_EQ(body["Ward"], 1) << "the area of the default address";
        if (c.store) {
            EXPECT_EQ(body["StoreID"], 3);
        }
        if (c.type) {
            // Pick-up maps to 1 and the other type in these cases maps to 3.
            EXPECT_EQ(body["PaymentMethod"], c.type == PaymentType::pickup ? 1 : 3);
        }
    }
}

TEST_F(Presenter, TheInvoiceDetailsGoOnlyWithATickedBox) {
    // With no voucher the VoucherCode key is dropped, and the true flag adds the four invoice
    // keys.
    order(std::nullopt, PaymentType::pickup, 1, std::nullopt, true);
    json body = lastOrder();
    Keys expected = deliveryKeys;
    std::erase(expected, "VoucherCode");
    Keys withVat = expected;
    withVat.insert(withVat.end(), vatKeys.begin(), vatKeys.end());
    // Re-sorted so the merged list matches keys() order.
    std::sort(withVat.begin(), withVat.end());
    EXPECT_EQ(keys(body), withVat);
    EXPECT_EQ(body["IsVAT"], true);
    // None of these values is passed in the call, so they come from state set up outside it.
    EXPECT_EQ(body["VATCompanyName"], "Công ty TNHH Thương mại An Phát");
    EXPECT_EQ(body["VATTaxCode"], "0101234567");
    EXPECT_EQ(body["VATEmail"], "ketoan@anphat.example.com");
    EXPECT_EQ(body["VATAddress"], "25 Phố Quán Thánh, Ba Đình, Hà Nội");

    // Cleared so the second call's wait sees its own answer.
    view->events.clear();
    order(std::nullopt, PaymentType::pickup, 1, std::nullopt, false);
    body = lastOrder();
    EXPECT_EQ(keys(body), expected) << "no VAT details without the box";
    EXPECT_EQ(body["IsVAT"], false);
}

TEST_F(Presenter, WithoutADefaultAddressNothingIsSentAndTheScreenIsToldAtOnce) {
    auto addresses = CommonService::shared().getAddresses();
    // Every cached address loses its default flag before the requests.
    for (auto& address : addresses) address.IsDefault = false;
    CommonService::shared().setAddresses(addresses);
    for (int64_t selectedType : {1, 2}) {
        view->events.clear();
        presenter->requestOrder(std::nullopt, PaymentType::pickup, selectedType, store(1), false);
        // Checked right after the call with no wait: the refusal arrives synchronously, for both
        // delivery and pick-up.
        EXPECT_EQ(view->events, (std::vector<std::string>{"fail Quý khách chưa có địa chỉ nhận hàng"}));
    }
    // Lets any late traffic land before confirming that nothing reached the server.
    settle();
    EXPECT_EQ(requestsTo("/order/create"), 0);
}

// Each server outcome must give exactly one event. A quantity of 9 against 8 in stock is refused
// with the server's message, transport and status faults give no message, and a 200 with a body
// gives a success.
TEST_F(Presenter, EachAnswerReachesTheScreenOnce) {
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        int64_t quantity;  // of the laptop, of which 8 are in stock
        std::string event;
    };
    const Case cases[] = {
        {"out of stock", std::nullopt, 9, "fail Sản phẩm Laptop Vireno Pro 16 không đủ số lượng trong kho"},
        {"a refused token", devserver::Fault{.status = 401}, 1, "fail (none)"},
        {"a server error", devserver::Fault{.status = 500, .body = "<html>"}, 1, "fail (none)"},
        {"a dropped connection", devserver::Fault{.dropConnection = true}, 1, "fail (none)"},
        {"accepted with a message", devserver::Fault{.status = 200, .body = R"({"OrderCode":"KV1","Message":"Chờ duyệt"})"},
         1, "success KV1 Chờ duyệt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so the laptop is the only line and its quantity decides stock.
        quelvo::CartManager::shared().removeCart();
        addToCart(203, 20301, c.quantity);
        // Faults from the previous pass are removed before this one's is injected.
        server().clearFaults();
        if (c.fault) server().injectFault("/order/create", *c.fault);
        view->events.clear();
        server().clearRequestLog();
        order(std::nullopt, PaymentType::pickup, 1, std::nullopt, false);
        // Waits past the first event so a second callback would be caught.
        settle();
        EXPECT_EQ(view->events, (std::vector<std::string>{c.event}));
        // Earlier requests left kept-alive connections: a dropped one must not send the order again.
        EXPECT_EQ(requestsTo("/order/create"), 1) << "one order sent";
    }
}

TEST_F(Presenter, AnAcceptedDefaultMovesTheCachedDefaultByID) {
    // An accepted change moves the cached default to the address with that ID.
    presenter->requestSetDefaultAddress(203);
    ASSERT_TRUE(waitFor([&] { return !view->events.empty(); }));
    EXPECT_EQ(view->events, (std::vector<std::string>{"default set"}));
    EXPECT_EQ(CommonService::shared().defaultAddress()->ID, 203);

    view->events.clear();
    server().injectFault("/customer/address/default", {.status = 500});
    presenter->requestSetDefaultAddress(202);
    settle();
    // A refused change tells the view nothing at all, not even a failure.
    EXPECT_TRUE(view->events.empty());
    EXPECT_EQ(CommonService::shared().defaultAddress()->ID, 203) << "a refused change leaves the cache";
}

TEST_F(Presenter, AnAnswerThatFindsTheScreenGoneDoesNothing) {
    presenter->requestOrder(std::nullopt, PaymentType::pickup, 1, std::nullopt, false);
    presenter->requestSetDefaultAddress(202);
    std::weak_ptr<OrderPresenter> weakPresenter = presenter;
    // Both requests are in flight when the last owners of the presenter and view let go.
    presenter.reset();
    view.reset();
    settle();
    EXPECT_EQ(requestsTo("/order/create"), 1);
    EXPECT_EQ(CommonService::shared().defaultAddress()->ID, 202) << "the cache follows the server all the same";
    // The pending answers must not keep the presenter alive.
    EXPECT_TRUE(weakPresenter.expired());
}

}  // namespace
}  // namespace order_test
