/*
 * Tests the home presenter against the fixture's local server and a scripted location manager. It
 * checks the order of the store list cached after start-up, which product answer reaches the view,
 * and that no screen is kept alive. FakeHomeView records each callback, and loadStartUp returns a
 * presenter once the start-up check has reported. Each test injects server faults before it
 * triggers requests, then settles so pending answers arrive before it asserts.
 */
#include "HomeFixture.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/ViewControllers/Home/HomePresenter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace home_test {
namespace {

using location::AuthorizationStatus;
using location::LocationManager;
using quelvo::HomePresenter;
using quelvo::ProductData;
using quelvo::StoreData;

// Records each callback in arrival order: checks gets one entry per start-up report, reloads one
// list per product callback, so tests can count and read both.
class FakeHomeView : public quelvo::HomeView {
public:
    void onCheckAllCommonApiSuccess(bool with) override { checks.push_back(with); }
    void onReloadProduct(std::vector<ProductData> with) override { reloads.push_back(std::move(with)); }
    std::vector<bool> checks;
    std::vector<std::vector<ProductData>> reloads;
};

// Degrees of latitude for a distance north, on the sphere the distances are measured on.
double north(double metres) { return metres / location::Location::earthRadius * 180 / std::numbers::pi; }

// The customer's position as the device reports it; tested stores lie due north of it, so their
// distances are exact along a meridian.
constexpr double customerLat = 21.0285;
constexpr double customerLong = 105.8542;

class HomePresenterTest : public HomeFixture {
protected:
    std::shared_ptr<FakeHomeView> view = std::make_shared<FakeHomeView>();

    // Returns only after the first start-up report, so later assertions see the store cache
    // filled; the presenter is handed back so the test can keep it alive for further requests.
    std::shared_ptr<HomePresenter> loadStartUp() {
        auto presenter = std::make_shared<HomePresenter>(view);
        presenter->requestAllCommonApi();
        EXPECT_TRUE(waitFor([&] { return !view->checks.empty(); }));
        return presenter;
    }
};

TEST_F(HomePresenterTest, StoresNearestFirstAndThoseWithoutBothCoordinatesLast) {
    // Store 3 is 800 m north and store 1 is 1500 m north. Store 2 has no coordinates and store 4
    // has only a latitude. With a known location the order is 3, 1, then 2 and 4 in server order.
    const std::string stores = R"([
        {"ID": 1, "StoreName": "Kelvarn Hàng Bài", "Lat": )" + std::to_string(customerLat + north(1500)) +
                               R"(, "Long": )" + std::to_string(customerLong) + R"(},
        {"ID": 2, "StoreName": "Kelvarn Sơn Trà"},
        {"ID": 3, "StoreName": "Kelvarn Tràng Tiền", "Lat": )" + std::to_string(customerLat + north(800)) +
                               R"(, "Long": )" + std::to_string(customerLong) + R"(},
        {"ID": 4, "StoreName": "Kelvarn Lạch Tray", "Lat": 20.8449}])";
    // status is what the manager reports before start-up, deviceKnowsWhere decides whether a fix
    // is set, order is the expected cached IDs and prompts the expected authorization requests.
    struct Case {
        const char* what;
        AuthorizationStatus status;
        bool deviceKnowsWhere;
        std::vector<int64_t> order;
        int prompts;
    };
    // Only the not-determined case prompts, and even with the scripted answer granting access its
    // list stays in server order, as do the case without a fix and the denied case.
    const Case cases[] = {
        {"allowed with a location", AuthorizationStatus::authorizedWhenInUse, true, {3, 1, 2, 4}, 0},
        {"allowed always", AuthorizationStatus::authorizedAlways, true, {3, 1, 2, 4}, 0},
        {"allowed, no location known", AuthorizationStatus::authorizedWhenInUse, false, {1, 2, 3, 4}, 0},
        {"never asked", AuthorizationStatus::notDetermined, true, {1, 2, 3, 4}, 1},
        {"denied", AuthorizationStatus::denied, true, {1, 2, 3, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before each case, so the prompt count checked below belongs to this case alone.
        LocationManager::reset();
        LocationManager::setAuthorizationStatus(c.status);
        LocationManager::setAuthorizationAnswer(AuthorizationStatus::authorizedWhenInUse);
        if (c.deviceKnowsWhere) LocationManager::setDeviceLocation(location::Location(customerLat, customerLong));
        // A 200 with this body serves the crafted store list in place of the fixture's.
        server().injectFault("/store/gets", {.status = 200, .body = stores});
        // Cleared so loadStartUp waits for this case's report, not the previous iteration's.
        view->checks.clear();
        loadStartUp();
        settle();

        auto cached = quelvo::CommonService::shared().getStores();
        std::vector<int64_t> order;
        for (const auto& store : cached) order.push_back(store.ID.value_or(0));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(LocationManager::authorizationRequests(), c.prompts);
        // Only the sorted cases start with store 3, so this doubles as the flag for whether
        // distances exist.
        const bool measured = c.order.front() == 3;
        ASSERT_EQ(cached.size(), 4u);
        EXPECT_EQ(cached[0].km.has_value(), measured);
        if (measured) {
            // km holds metres: the store placed 800 m north reads about 800.
            EXPECT_NEAR(*cached[0].km, 800, 0.5) << "in metres";
            EXPECT_NEAR(*cached[1].km, 1500, 0.5);
        }
        EXPECT_FALSE(cached[2].km || cached[3].km) << "no distance without both coordinates";
    }
}

TEST_F(HomePresenterTest, OnlyTheLatestProductRequestIsShown) {
    auto presenter = loadStartUp();
    settle();
    // The category answer is held once, so it can only arrive after the for-you answer that was
    // asked for later.
    server().injectFault("/product/vrk/bycategory", {.times = 1, .held = true});
    presenter->requestProductByCategory(5);
    presenter->requestProductForYou();
    ASSERT_TRUE(waitFor([&] { return !view->reloads.empty(); }));
    server().releaseHeld();
    settle();
    // One reload after release means the older category answer was dropped, not shown over the
    // newer list.
    ASSERT_EQ(view->reloads.size(), 1u) << "the later answer to the earlier chip is dropped";
    EXPECT_EQ(idsOf(view->reloads[0]), fixtureIDs("ForYou"));
    EXPECT_EQ(targets("/product/vrk/bycategory").size(), 1u);

    // A 500 still produces a reload, carrying an empty list.
    server().injectFault("/product/vrk/foryou", {.status = 500, .body = ""});
    presenter->requestProductForYou();
    settle();
    ASSERT_EQ(view->reloads.size(), 2u);
    EXPECT_TRUE(view->reloads[1].empty()) << "a failed list arrives empty";
}

TEST_F(HomePresenterTest, AScreenThatIsGoneHearsNothing) {
    auto presenter = std::make_shared<HomePresenter>(view);
    presenter->requestAllCommonApi();
    presenter->requestProductForYou();
    std::weak_ptr<FakeHomeView> weakView = view;
    // The test drops every strong reference it holds while both requests are in flight; expiry
    // proves the presenter kept none.
    auto held = view;
    view.reset();
    held.reset();
    EXPECT_TRUE(weakView.expired()) << "the presenter holds its screen weakly";
    // The late answers then complete with no view to receive them.
    settle();
}

}  // namespace
}  // namespace home_test
