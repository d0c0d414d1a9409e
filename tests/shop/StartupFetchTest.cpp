/*
 * Runs the eight startup fetches of CommonAPIService against the test server. fetches() gives one
 * row per fetch with its request path, the log texts it prints, and a seed that puts a marker
 * entry with ID −5 in its cache. Each row also has a counter for that cache and the count the
 * server's fixtures should produce. The tests walk these rows to check what success, failure, a
 * missing user and a null completion do to the cache, the completion and the console.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/UnicodeText.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::fixture;

// call is a plain function pointer taking a Completion. The two banner rows share one path and one
// set of log texts.
struct Fetch {
    const char* funcName;
    const char* path;
    const char* failText;
    const char* successText;
    void (*call)(CommonAPIService::Completion);
    std::function<void()> seed;     // one marker entry in the fetch's own cache
    std::function<size_t()> count;  // what the fetch's cache holds
    std::function<size_t()> expected;  // what the seeded fixtures give for customer 101
};

// Counts fixture banners at one position. A banner without PositionID counts as 0, so it matches
// neither 6 nor 7.
size_t bannersAt(int position) {
    auto all = fixture("banners");
    return std::count_if(all.begin(), all.end(), [&](const json& b) { return b.value("PositionID", 0) == position; });
}

// The expectations come from the fixtures. Categories add one for the leading chip, and top
// sellers are capped at three. The top-sales seed holds four entries, so the cache shows three
// rather than none before the fetch.
std::vector<Fetch> fetches() {
    auto& cache = CommonService::shared();
    return {
        {"getProvinceData(completion:)", "/area/province", "request getProvinceData Fail with: ",
         "request getProvinceData Succes with: ", &CommonAPIService::getProvinceData,
         [&] { cache.setAreaProvinces({{.ID = -5}}); }, [&] { return cache.getAreaProvinces().size(); },
         [] { return fixture("areas").size(); }},
        {"getStoreData(completion:)", "/store/gets", "request getStoreData Fail with: ",
         "request getStoreData Succes with: ", &CommonAPIService::getStoreData, [&] { cache.setStores({{.ID = -5}}); },
         [&] { return cache.getStores().size(); }, [] { return fixture("stores").size(); }},
        {"getCategoryData(completion:)", "/product/vrk/category", "request getCategoryData Fail with: ",
         "request getCategoryData Succes with: ", &CommonAPIService::getCategoryData,
         [&] { cache.setArrayProductCategories({{.ID = -5}}); }, [&] { return cache.getProductCategories().size(); },
         [] { return fixture("catalogue")["Categories"].size() + 1; }},
        {"getTopSalesData(completion:)", "/product/vrk/gets", "request getTopSalesData Fail with: ",
         "request getTopSalesData Succes with: ", &CommonAPIService::getTopSalesData,
         [&] { cache.setProductTopSales({{.ID = -5}, {}, {}, {}}); }, [&] { return cache.getTopProducts().size(); },
         [] { return std::min<size_t>(3, fixture("catalogue")["BestSellers"].size()); }},
        {"getBannerData(completion:)", "/banner/gets", "request getBannerData Fail with: ",
         "request getBannerData Succes with: ", &CommonAPIService::getBannerData, [&] { cache.setBanners({{.ID = -5}}); },
         [&] { return cache.getBanners().size(); }, [] { return bannersAt(6); }},
        {"getBanner7Data(completion:)", "/banner/gets", "request getBannerData Fail with: ",
         "request getBannerData Succes with: ", &CommonAPIService::getBanner7Data,
         [&] { cache.setBanners7({{.ID = -5}, {}}); }, [&] { return cache.getBanners7().size(); },
         [] { return bannersAt(7); }},
        {"getAddressData(completion:)", "/customer/address", "request getAddressData Fail with: ",
         "request getAddressData Succes with: ", &CommonAPIService::getAddressData,
         [&] { cache.setAddresses({{.ID = -5}}); }, [&] { return cache.getAddresses().size(); },
         [] { return fixture("addresses")["101"].size(); }},
        {"getVoucher(completion:)", "/voucher/list", "request getVoucher Fail with: ", "request getVoucher Succes with: ",
         &CommonAPIService::getVoucher,
         [] { VoucherService::shared().setDataVouchers({{.ID = -5, .UseFor = "ALL"}}); },
         [] { return VoucherService::shared().getVouchers().size(); },
         [] {
             // Mirrors the voucher filter: upper-cased UseFor must equal ALL, or UseFor must be
             // exactly VRK. A missing or non-string UseFor becomes "-", which matches neither.
             auto all = fixture("vouchers");
             return size_t(std::count_if(all.begin(), all.end(), [](const json& v) {
                 auto useFor = v.value("UseFor", json()).is_string() ? v["UseFor"].get<std::string>() : "-";
                 return foundation::uppercased(useFor) == "ALL" || useFor == "VRK";
             }));
         }},
    };
}

class StartupFetch : public shoptest::ShopServerTest {};

// The completion reads the cache size at the moment it runs. A match with the fixture count
// therefore shows the list was stored, replacing the seed, before the completion ran. Running the
// loop until idle lets any second call show before the count is checked, and EXPECT_GT stops an
// empty fixture from passing.
TEST_F(StartupFetch, EachGoodListIsCachedBeforeItsOneCompletion) {
    ASSERT_TRUE(signIn());
    for (const auto& fetch : fetches()) {
        SCOPED_TRACE(fetch.funcName);
        fetch.seed();
        foundation::Console::Capture console;
        Calls<bool> calls;
        size_t cachedAtCompletion = 0;
        fetch.call([&](std::optional<bool> ok) {
            cachedAtCompletion = fetch.count();
            calls.record(ok);
        });
        ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
        loop().runUntilIdle();
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, std::optional<bool>(true));
        EXPECT_EQ(cachedAtCompletion, fetch.expected());
        EXPECT_GT(fetch.expected(), 0u);
        // The log line names the service and the function, followed by an opening bracket.
        EXPECT_TRUE(console.contains(std::string("[CommonApiService.") + fetch.funcName + "] [")) << console.text();
        EXPECT_TRUE(console.contains(fetch.successText));
    }
    // Each banner list holds only its own position.
    for (const auto& banner : CommonService::shared().getBanners()) EXPECT_EQ(banner.PositionID, 6);
    for (const auto& banner : CommonService::shared().getBanners7()) EXPECT_EQ(banner.PositionID, 7);
    // The leading chip is still first after the category fetch.
    EXPECT_EQ(CommonService::shared().getProductCategories().at(0).Name, "Phổ biến");
}

// Every fetch meets each fault in turn, and faults are cleared first so that only one applies. A
// 400 whose body would decode still fails, and one wrongly typed element fails the whole list.
// After each fault the cache keeps its seeded count and the completion reports false exactly once.
TEST_F(StartupFetch, FailureKeepsThePreviousListAndReportsFalseOnce) {
    ASSERT_TRUE(signIn());
    struct Failure {
        const char* what;
        devserver::Fault fault;
        const char* errorText;  // nullptr: the transport's own text
    };
    const std::vector<Failure> failures = {
        {"400 whose body decodes", devserver::Fault{.status = 400, .body = "[]"}, "Lỗi"},
        {"401", devserver::Fault{.status = 401, .body = "[]"}, "Token Invalid"},
        {"one element of the wrong type", devserver::Fault{.status = 200, .body = R"([{"ID":1},{"ID":"2"}])"}, nullptr},
        {"no answer", devserver::Fault{.dropConnection = true}, nullptr},
    };
    for (const auto& fetch : fetches()) {
        for (const auto& failure : failures) {
            SCOPED_TRACE(std::string(fetch.funcName) + ": " + failure.what);
            server().clearFaults();
            server().injectFault(fetch.path, failure.fault);
            fetch.seed();
            const size_t before = fetch.count();
            foundation::Console::Capture console;
            Calls<bool> calls;
            fetch.call([&](std::optional<bool> ok) { calls.record(ok); });
            ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
            loop().runUntilIdle();
            EXPECT_EQ(calls.count, 1);
            EXPECT_EQ(calls.last, std::optional<bool>(false));
            EXPECT_EQ(fetch.count(), before);
            // Failure lines start with the bracketed error mark, then the service and function.
            std::string line = "[\U0001F525] [CommonApiService." + std::string(fetch.funcName) + "] [";
            EXPECT_TRUE(console.contains(line)) << console.text();
            EXPECT_TRUE(console.contains(std::string(fetch.failText) + (failure.errorText ? failure.errorText : "")));
        }
    }
}

// Without sign-in the request carries userID=-1. The fetch reports false, and the cached address
// stays.
TEST_F(StartupFetch, AddressesOfNobodyAskForUserMinusOne) {
    CommonService::shared().setAddresses({{.ID = 9}});
    Calls<bool> calls;
    CommonAPIService::getAddressData([&](std::optional<bool> ok) { calls.record(ok); });
    ASSERT_TRUE(waitFor([&] { return calls.count > 0; }));
    EXPECT_EQ(calls.last, std::optional<bool>(false));
    EXPECT_EQ(lastRequest("/customer/address").target, "/customer/address?userID=-1");
    EXPECT_EQ(CommonService::shared().getAddresses().size(), 1u);
}

// A null completion still stores the answer, and an empty list replaces the cached one rather than
// being skipped. Once the fault is cleared, the fixture stores fill the list again.
TEST_F(StartupFetch, NoCompletionStillStoresAndAnEmptyListReplaces) {
    server().injectFault("/store/gets", devserver::Fault{.status = 200, .body = "[]"});
    CommonService::shared().setStores({{.ID = 1}});
    CommonAPIService::getStoreData(nullptr);
    ASSERT_TRUE(waitFor([] { return CommonService::shared().getStores().empty(); }));

    server().clearFaults();
    CommonAPIService::getStoreData(nullptr);
    ASSERT_TRUE(waitFor([] { return !CommonService::shared().getStores().empty(); }));
}

// All eight run at once. Each completion adds to done, and to good when it reports true. Running
// until idle means an extra call would push done past eight.
TEST_F(StartupFetch, TheEightTogether) {
    ASSERT_TRUE(signIn());
    int done = 0;
    int good = 0;
    for (const auto& fetch : fetches()) fetch.call([&](std::optional<bool> ok) { ++done, good += ok == true; });
    ASSERT_TRUE(waitFor([&] { return done == 8; }));
    loop().runUntilIdle();
    EXPECT_EQ(done, 8);
    EXPECT_EQ(good, 8);
}

}  // namespace
