// The test server's own shop rules, seen through a plain HTTPS client.
#include "tests/support/TestServer.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

using json = nlohmann::json;

const std::string host = "uat.quelvo.example";

class ShopEndpointsTest : public testsupport::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // ServerTest::SetUp must run first, because clientFor reads the server's port and CA file.
        client_ = clientFor(host);
    }

    // A verifying client that reaches the test server under one of its host names.
    std::unique_ptr<httplib::SSLClient> clientFor(const std::string& name) {
        auto client = std::make_unique<httplib::SSLClient>(name, server().port());
        client->set_ca_cert_path(server().caFile());
        client->enable_server_certificate_verification(true);
        // Maps the name to loopback, so the certificate is checked against `name` while the
        // connection still goes to the local server.
        client->set_hostname_addr_map({{name, "127.0.0.1"}});
        return client;
    }

    httplib::SSLClient& client() { return *client_; }

    // Signs the seeded customer in; the headers every customer endpoint wants.
    httplib::Headers signIn(const std::string& phone = "0901234567") {
        auto answer = client().Post("/Authenticate/Login",
                                    json{{"Username", phone}, {"Password", "Quelvo@123"}}.dump(), "application/json");
        EXPECT_TRUE(answer && answer->status == 200);
        // A reply without "Token" gives "Bearer " with nothing after it, so later customer calls
        // are expected to fail rather than this step.
        return {{"UserName", phone}, {"Authorization", "Bearer " + json::parse(answer->body).value("Token", "")}};
    }

    json getJSON(const std::string& target, const httplib::Headers& headers = {}, int status = 200) {
        auto answer = client().Get(target, headers);
        EXPECT_TRUE(answer) << target;
        if (!answer) return nullptr;
        EXPECT_EQ(answer->status, status) << target << " " << answer->body;
        // With exceptions off, a body that is not JSON yields a discarded value instead of
        // throwing, so the assertions report the mismatch.
        return json::parse(answer->body, nullptr, false);
    }

    httplib::Result createOrder(const httplib::Headers& headers, json order) {
        return client().Post("/order/create", headers, order.dump(), "application/json");
    }

private:
    std::unique_ptr<httplib::SSLClient> client_;
};

// One order line; ProductID and GroupID pick a product and one of its option combinations.
json line(int64_t productID, int64_t groupID, int64_t quantity) {
    return {{"ProductID", productID}, {"GroupID", groupID}, {"Quantity", quantity}};
}

TEST_F(ShopEndpointsTest, CatalogueIsConsistent) {
    json products = getJSON("/product/vrk/search?key=&page=0");
    ASSERT_GE(products.value("Count", 0), 30);
    std::set<int64_t> categories;
    for (const auto& category : getJSON("/product/vrk/category")) categories.insert(category.at("ID").get<int64_t>());

    std::set<size_t> groupCounts;
    // Results come ten to a page: a Count of 34 walks pages 0 to 3.
    for (int page = 0; page * 10 < products["Count"].get<int>(); ++page) {
        json items = getJSON("/product/vrk/search?key=&page=" + std::to_string(page))["Items"];
        for (const auto& product : items) {
            SCOPED_TRACE(product.value("Name", ""));
            EXPECT_TRUE(categories.count(product.at("CategoryID").get<int64_t>()));
            size_t groups = product.at("OptionGroups").size();
            groupCounts.insert(groups);
            ASSERT_FALSE(product.at("Prices").empty());
            for (const auto& price : product["Prices"]) {
                EXPECT_EQ(price.at("Details").size(), groups);
                EXPECT_GT(price.at("Price").get<double>(), 0);
            }
            // The detail record must equal the search item field for field.
            EXPECT_EQ(getJSON("/product/detail?id=" + std::to_string(product["ID"].get<int64_t>())), product);
            auto image = client().Get(product.at("Thumbnail").get<std::string>().substr(("https://" + host).size()));
            ASSERT_TRUE(image && image->status == 200);
            // Checks the eight-byte PNG signature.
            EXPECT_EQ(image->body.substr(0, 8), "\x89PNG\r\n\x1a\n");
        }
    }
    // Products with zero, one and two option groups all occur, and none with more.
    EXPECT_EQ(groupCounts, (std::set<size_t>{0, 1, 2}));
    EXPECT_EQ(getJSON("/product/vrk/gets").size(), 6u);
    EXPECT_EQ(getJSON("/product/detail?id=9999", {}, 400).value("Message", ""), "Không tìm thấy sản phẩm");
    EXPECT_EQ(client().Get("/static/product-9999.png")->status, 404);
}

TEST_F(ShopEndpointsTest, SeededCustomersAvatarsArePictures) {
    // Reads the same customer fixture the server is seeded from.
    std::ifstream fixture(std::string(QUELVO_DEVSERVER_DATA) + "/customers.json");
    json customers = json::parse(fixture);
    ASSERT_FALSE(customers.empty());
    for (const auto& customer : customers) {
        // On the production origin, which the test server answers for as well.
        std::string url = customer.at("Avatar").get<std::string>(), avatarHost = "api.quelvo.example";
        ASSERT_EQ(url.rfind("https://" + avatarHost + "/", 0), 0u) << url;
        // The avatar host is served by the same test server, so a client is built for that name.
        auto image = clientFor(avatarHost)->Get(url.substr(("https://" + avatarHost).size()));
        ASSERT_TRUE(image && image->status == 200) << url;
        EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(image->body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    EXPECT_EQ(client().Get("/images/avatars/9999.png")->status, 404);
}

TEST_F(ShopEndpointsTest, SearchIgnoresCaseAndCompositionAndPages) {
    struct Case {
        std::string key;  // percent-encoded
        int count;
    };
    // The three spellings of one phrase (lower case, upper case, and with combining marks) must
    // all find the same five products.
    const Case cases[] = {
        {"%C4%91i%E1%BB%87n%20tho%E1%BA%A1i", 5},     // "điện thoại"
        {"%C4%90I%E1%BB%86N%20THO%E1%BA%A0I", 5},     // "ĐIỆN THOẠI"
        {"%C4%91ie%CC%A3%CC%82n%20thoa%CC%A3i", 5},  // decomposed
        {"quasso", 4},
        {"kh%C3%B4ng-c%C3%B3", 0},
    };
    for (const auto& c : cases) {
        json page = getJSON("/product/vrk/search?key=" + c.key + "&page=0");
        EXPECT_EQ(page.value("Count", -1), c.count) << c.key;
        // Items is capped at ten: a count of 5 gives 5 items, and a count of 0 gives none.
        EXPECT_EQ(page["Items"].size(), static_cast<size_t>(std::min(c.count, 10))) << c.key;
    }
    json all = getJSON("/product/vrk/search?key=&page=0");
    // An empty key lists products in the same order as /product/vrk/gets, at least for the first
    // one.
    EXPECT_EQ(all["Items"][0]["ID"], getJSON("/product/vrk/gets")[0]["ID"]);
    int count = all["Count"].get<int>();
    // The last page holds count % 10 items: 34 products put 4 on page 3, and 30 products leave
    // page 3 empty.
    EXPECT_EQ(getJSON("/product/vrk/search?key=&page=" + std::to_string(count / 10))["Items"].size(),
              static_cast<size_t>(count % 10));
    getJSON("/product/vrk/search?key=a&page=-1", {}, 400);
}

TEST_F(ShopEndpointsTest, CustomerEndpointsAnswer401ForAnotherCustomerOrABadToken) {
    httplib::Headers mine = signIn();
    // Right name, but a token the server never issued.
    httplib::Headers forged = {{"UserName", "0901234567"}, {"Authorization", "Bearer forged"}};
    httplib::Headers wrongName = mine;
    // A valid token presented under another customer's name.
    wrongName.find("UserName")->second = "0912345678";
    const char* targets[] = {"/customer/address?userID=101", "/order/gets?userID=101", "/voucher/list"};
    for (const char* target : targets) {
        getJSON(target, mine, 200);
        getJSON(target, forged, 401);
        getJSON(target, wrongName, 401);
    }
    // Signed in as customer 101 but asking for customer 102's data, which must be refused even
    // though the token is good.
    getJSON("/customer/address?userID=102", mine, 401);
    getJSON("/order/gets?userID=102", mine, 401);
    EXPECT_EQ(client().Put("/customer/address/default?userID=102&addressID=204", mine, "", "")->status, 401);
    EXPECT_EQ(client().Delete("/customer/address?userID=102&addressID=204", mine)->status, 401);
    EXPECT_EQ(createOrder(mine, {{"UserID", 102}, {"PaymentMethod", 1}, {"OrderDetails", {line(104, 10401, 1)}}})->status,
              401);
}

TEST_F(ShopEndpointsTest, OrderCreateChecksItsLines) {
    httplib::Headers headers = signIn();
    // Each of these line lists must be refused with 400, including an empty list.
    const json badLines[] = {
        json::array(),
        {line(9999, 10401, 1)},                        // no such product
        {line(104, 10401, 0)},                         // quantity not positive
        {line(104, 10101, 1)},                         // another product's combination
        {{{"ProductID", 104}, {"Quantity", 1}}},        // no combination
        {{{"ProductID", "104"}, {"GroupID", 10401}, {"Quantity", 1}}},  // wrong type
    };
    for (const auto& lines : badLines) {
        auto answer = createOrder(headers, {{"PaymentMethod", 1}, {"OrderDetails", lines}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << lines.dump();
    }
    EXPECT_EQ(createOrder(headers, {{"PaymentMethod", 1}, {"VoucherCode", "VRKTET2024"},
                                    {"OrderDetails", {line(101, 10102, 1)}}})->status,
              400);  // expired voucher
    // More pieces than the store holds: refused with a message that names the product.
    auto beyondStock = createOrder(headers, {{"PaymentMethod", 1}, {"OrderDetails", {line(203, 20301, 9)}}});
    ASSERT_TRUE(beyondStock);
    EXPECT_EQ(beyondStock->status, 400);
    EXPECT_EQ(json::parse(beyondStock->body).value("Message", ""),
              "Sản phẩm Laptop Vireno Pro 16 không đủ số lượng trong kho");
    EXPECT_EQ(createOrder(headers, {{"PaymentMethod", 1}, {"OrderDetails", {line(203, 20301, 8)}}})->status, 200);
    // One more order now shows in customer 101's list, making six.
    EXPECT_EQ(getJSON("/order/gets?userID=101", headers).size(), 6u);
}

TEST_F(ShopEndpointsTest, OrderLifecycle) {
    httplib::Headers headers = signIn();
    std::set<int> statuses;
    for (const auto& order : getJSON("/order/gets?userID=101", headers)) statuses.insert(order.at("Status").get<int>());
    // The seeded orders cover these five statuses, and only these.
    EXPECT_EQ(statuses, (std::set<int>{1, 2, 3, 4, 6}));

    auto created = createOrder(headers, {{"UserID", 101},
                                         {"Province", 1},
                                         {"District", 1},
                                         {"Ward", 1},
                                         {"ShipAddress", "12 Phố Phúc Xá"},
                                         {"PaymentMethod", 2},
                                         {"VoucherCode", "VRK10"},
                                         {"OrderDetails", {line(101, 10104, 2), line(304, 30401, 1)}}});
    ASSERT_TRUE(created && created->status == 200) << (created ? created->body : "");
    json answer = json::parse(created->body);
    std::string code = answer.at("OrderCode");
    EXPECT_EQ(answer.value("Url", ""), "https://" + host + "/payment/" + code);
    EXPECT_FALSE(answer.contains("Message")) << "an accepted order carries no message";
    // The line price is the unit price of product 101 in combination 10104.
    EXPECT_EQ(answer["OrderDetails"][0].value("Price", 0.0), 8490000.0);
    auto page = client().Get("/payment/" + code);
    ASSERT_TRUE(page && page->status == 200);
    EXPECT_NE(page->body.find(code), std::string::npos);

    // The list is newest first, so index 0 is the order just created.
    json latest = getJSON("/order/gets?userID=101", headers)[0];
    EXPECT_EQ(latest.value("Code", ""), code);
    EXPECT_EQ(latest.value("Status", 0), 1);
    EXPECT_EQ(latest.value("Discount", 0.0), 1713000.0);  // 10% of 2 × 8,490,000 + 150,000
    // The total is 2 × 8,490,000 + 150,000 = 17,130,000, less the 1,713,000 discount.
    EXPECT_EQ(latest.value("Price", 0.0), 15417000.0);
    EXPECT_EQ(latest.value("WardName", ""), "Phường Phúc Xá");

    auto cancel = [&](const std::string& which) {
        return client().Post("/order/cancel?code=" + which, headers, "", "")->status;
    };
    EXPECT_EQ(cancel(code), 200);
    // Cancelling moves the order to status 4; a second cancel is then refused.
    EXPECT_EQ(getJSON("/order/gets?userID=101", headers)[0].value("Status", 0), 4);
    EXPECT_EQ(cancel(code), 400);         // no longer processing
    EXPECT_EQ(cancel("KV00005004"), 400);  // in transport
    EXPECT_EQ(cancel("KV00005006"), 400);  // another customer's
}

TEST_F(ShopEndpointsTest, AddressBook) {
    httplib::Headers headers = signIn();
    auto addresses = [&] { return getJSON("/customer/address?userID=101", headers); };
    // Returns 0 when no address is marked default.
    auto defaultID = [&] {
        for (const auto& address : addresses()) {
            if (address.value("IsDefault", false)) return address.value("ID", int64_t{0});
        }
        return int64_t{0};
    };
    ASSERT_EQ(addresses().size(), 3u);
    EXPECT_EQ(defaultID(), 201);

    json address = {{"UserID", 101}, {"CustomerName", "Nguyễn Văn An"}, {"Phone", "0901234567"},
                    {"Province", 92},  {"District", 916},                {"Ward", 31153},
                    {"Address", "8 Đại lộ Hòa Bình"}, {"AddressType", 1}, {"IsDefault", 1}};
    auto created = client().Post("/customer/address", headers, address.dump(), "application/json");
    ASSERT_TRUE(created && created->status == 200);
    EXPECT_TRUE(json::parse(created->body).is_string());
    json added = addresses().back();
    EXPECT_EQ(added.value("DistrictName", ""), "Quận Ninh Kiều");
    EXPECT_EQ(defaultID(), added.value("ID", int64_t{0}));

    // A ward that does not belong to the given district is rejected.
    address["Ward"] = 1;  // a ward of another district
    EXPECT_EQ(client().Post("/customer/address", headers, address.dump(), "application/json")->status, 400);

    EXPECT_EQ(client().Put("/customer/address/default?userID=101&addressID=203", headers, "", "")->status, 200);
    EXPECT_EQ(defaultID(), 203);
    EXPECT_EQ(client().Delete("/customer/address?userID=101&addressID=202", headers)->status, 200);
    // Deleting an address that is already gone answers 400.
    EXPECT_EQ(client().Delete("/customer/address?userID=101&addressID=202", headers)->status, 400);
    // Three seeded addresses, plus one added, less one deleted, still makes three.
    EXPECT_EQ(addresses().size(), 3u);

    // The newest address deleted, its ID is not handed to the next one.
    const auto addedID = added.value("ID", int64_t{0});
    EXPECT_EQ(client().Delete("/customer/address?userID=101&addressID=" + std::to_string(addedID), headers)->status, 200);
    address["Ward"] = 31153;
    EXPECT_EQ(client().Post("/customer/address", headers, address.dump(), "application/json")->status, 200);
    // The next address gets a higher ID than the deleted one, so IDs are not reused.
    EXPECT_GT(addresses().back().value("ID", int64_t{0}), addedID);
}

TEST_F(ShopEndpointsTest, AreasNestProvinceDistrictWard) {
    json provinces = getJSON("/area/province");
    ASSERT_GE(provinces.size(), 3u);
    for (const auto& province : provinces) {
        json districts = getJSON("/area/district?provinceID=" + std::to_string(province["ID"].get<int64_t>()));
        ASSERT_FALSE(districts.empty()) << province;
        json wards = getJSON("/area/ward?districtID=" + std::to_string(districts[0]["ID"].get<int64_t>()));
        ASSERT_FALSE(wards.empty()) << districts[0];
        // Each ward carries the ID of the province its district lies in.
        EXPECT_EQ(wards[0]["ProvinceID"], province["ID"]);
    }
    // An unknown province gives an empty list, while a non-numeric ID gives 400.
    EXPECT_TRUE(getJSON("/area/district?provinceID=9999").empty());
    getJSON("/area/district?provinceID=abc", {}, 400);
}

}  // namespace
