/*
 * Checks the catalogue requests of ProductService against the test server: the product lists, a
 * product's detail and search. Each completion is recorded in a Calls; waitFor waits for the first
 * call, and runUntilIdle then lets any extra call show up in the count. On failure the lists give
 * an empty vector with no ProductService log line, the detail gives no product and logs after its
 * completion, and search logs before its completion. Faults injected on a path change what the
 * server answers there.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/API/Service/ProductService.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::fixture;

class ProductRequests : public shoptest::ShopServerTest {};

// Collects the IDs in list order, with an absent ID as 0, so the comparison also checks the
// server's order.
std::vector<int64_t> idsOf(const std::vector<ProductData>& products) {
    std::vector<int64_t> ids;
    for (const auto& product : products) ids.push_back(product.ID.value_or(0));
    return ids;
}

TEST_F(ProductRequests, ListsGiveTheServersListOrAnEmptyOneWithoutALogLine) {
    Calls<std::vector<ProductData>> forYou;
    ProductService::requestProductForYou([&](auto list) { forYou.record(std::move(list)); });
    ASSERT_TRUE(waitFor([&] { return forYou.count > 0; }));
    ASSERT_TRUE(forYou.last);
    // The IDs must equal the fixture's ForYou IDs, in the same order.
    EXPECT_EQ(idsOf(*forYou.last), fixture("catalogue")["ForYou"].get<std::vector<int64_t>>());

    Calls<std::vector<ProductData>> phones;
    ProductService::requestProductByCategory(1, [&](auto list) { phones.record(std::move(list)); });
    ASSERT_TRUE(waitFor([&] { return phones.count > 0; }));
    ASSERT_TRUE(phones.last && !phones.last->empty());
    for (const auto& product : *phones.last) EXPECT_EQ(product.CategoryID, 1);
    // The category is sent as the cat query parameter.
    EXPECT_EQ(lastRequest("/product/vrk/bycategory").target, "/product/vrk/bycategory?cat=1");

    // One product of the wrong shape empties the whole list.
    const std::vector<devserver::Fault> failures = {
        {.status = 200, .body = R"([{"ID":1,"Name":"Áo"},{"ID":2,"Prices":[{"GroupID":"x"}]}])"},
        {.status = 400, .body = "[]"},
        {.status = 401},
        {.dropConnection = true},
    };
    // A wrongly typed GroupID in one product, a 400, a 401 with no body and a dropped connection
    // must each give an empty list.
    for (const auto& fault : failures) {
        server().injectFault("/product/vrk/foryou", fault);
        foundation::Console::Capture console;
        Calls<std::vector<ProductData>> calls;
        ProductService::requestProductForYou([&](auto list) { calls.record(std::move(list)); });
        ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
        loop().runUntilIdle();
        EXPECT_EQ(calls.count, 1);
        // Failure gives an empty vector, not no vector, and exactly one completion.
        EXPECT_EQ(calls.last, std::vector<ProductData>{});
        EXPECT_FALSE(console.contains("[ProductService."));
    }
}

TEST_F(ProductRequests, DetailGivesTheProductOrNothingAndLogsAfterTheCompletion) {
    Calls<ProductData> good;
    ProductService::requestProductDetail(101, [&](auto product) { good.record(std::move(product)); });
    ASSERT_TRUE(waitFor([&] { return good.count > 0; }));
    ASSERT_TRUE(good.last);
    EXPECT_EQ(good.last->Name, fixture("catalogue")["Products"][0]["Name"].get<std::string>());
    // The 256GB option of product 101 maps to combination 10102.
    EXPECT_EQ(good.last->getGroupID("256GB"), 10102);

    struct Failure {
        devserver::Fault fault;
        const char* message;
    };
    // The 400 body holds a product that can be decoded, yet the completion must still get nothing;
    // each message is expected after "]: " in the log.
    const std::vector<Failure> failures = {
        {{.status = 400, .body = R"({"ID":101,"Name":"vẫn đọc được"})"}, "Lỗi"},
        {{.status = 401, .body = "{}"}, "Token Invalid"},
    };
    for (const auto& failure : failures) {
        server().injectFault("/product/detail", failure.fault);
        foundation::Console::Capture console;
        Calls<ProductData> calls;
        // This starts as true, so the check below passes only if the completion itself found no
        // log line yet.
        bool loggedBeforeCompletion = true;
        ProductService::requestProductDetail(101, [&](auto product) {
            loggedBeforeCompletion = console.contains("[ProductService.");
            calls.record(std::move(product));
        });
        ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
        loop().runUntilIdle();
        EXPECT_EQ(calls.count, 1);
        EXPECT_FALSE(calls.last);
        EXPECT_FALSE(loggedBeforeCompletion);
        EXPECT_TRUE(console.contains(std::string("[ProductService.requestProductDetail(with:completion:)] [")));
        EXPECT_TRUE(console.contains(std::string("]: ") + failure.message)) << console.text();
    }

    // Without a completion the failure is still logged.
    foundation::Console::Capture console;
    // With no completion to wait on, the test waits for the log line instead.
    ProductService::requestProductDetail(101, nullptr);
    ASSERT_TRUE(waitFor([&] { return console.contains("]: Token Invalid"); }));
}

TEST_F(ProductRequests, SearchTextIsEscapedOnceByTheEndpoint) {
    ASSERT_TRUE(signIn());
    struct Case {
        std::string text;
        int64_t page;
        std::string target;
    };
    // The text is percent-encoded once as UTF-8: "á" becomes %C3%A1, "+" becomes %2B, a literal
    // "%20" becomes %2520 so it is not read back as a blank, and empty text and a negative page
    // are passed as given.
    const std::vector<Case> cases = {
        {"áo thun", 0, "/product/vrk/search?key=%C3%A1o%20thun&page=0"},
        {"a&b=c+d", 2, "/product/vrk/search?key=a%26b%3Dc%2Bd&page=2"},
        {"%20", 1, "/product/vrk/search?key=%2520&page=1"},
        {"", -1, "/product/vrk/search?key=&page=-1"},
    };
    for (const auto& c : cases) {
        Calls<ResponseSearchProduct<ProductData>> calls;
        ProductService::requestSearchProduct(c.text, c.page, [&](auto page) { calls.record(std::move(page)); });
        ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
        EXPECT_EQ(lastRequest("/product/vrk/search").target, c.target);
    }

    Calls<ResponseSearchProduct<ProductData>> found;
    ProductService::requestSearchProduct("áo", 0, [&](auto page) { found.record(std::move(page)); });
    ASSERT_TRUE(waitFor([&] { return found.count > 0; }));
    ASSERT_TRUE(found.last && found.last->Items && found.last->Count);
    EXPECT_FALSE(found.last->Items->empty());
    // Count is the total number of matches, so it is at least the number of items on this page.
    EXPECT_GE(*found.last->Count, int64_t(found.last->Items->size()));

    // A failure is logged first, then the caller hears nothing.
    server().injectFault("/product/vrk/search", devserver::Fault{.status = 500, .body = "{}"});
    foundation::Console::Capture console;
    Calls<ResponseSearchProduct<ProductData>> failed;
    // This starts as false and becomes true only if both parts of the log line are already present
    // when the completion runs.
    bool loggedBeforeCompletion = false;
    ProductService::requestSearchProduct("áo", 0, [&](auto page) {
        loggedBeforeCompletion =
            console.contains("[ProductService.requestSearchProduct(with:and:completion:)] [") && console.contains("]: Lỗi");
        failed.record(std::move(page));
    });
    ASSERT_TRUE(waitFor([&] { return failed.count > 0; }));
    loop().runUntilIdle();
    EXPECT_EQ(failed.count, 1);
    EXPECT_FALSE(failed.last);
    EXPECT_TRUE(loggedBeforeCompletion);
}

}  // namespace
