/*
 * Loads the home page's start-up lists through one dispatch group and reports to the screen once,
 * serves the product list under the category bar behind a request counter that drops stale
 * answers, and orders the cached stores by distance from the device. The constructor reads the
 * location before any fetch starts, so setupLocationStoreData, run inside the store fetch's
 * completion, can find currentLocation already set. Answers reach the screen only through the weak
 * view pointer.
 */
#include "Quelvo/ViewControllers/Home/HomePresenter.hpp"

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/dispatch/MainLoop.hpp"

#include <algorithm>

namespace quelvo {

namespace {

// Only the two granted states count; any other status leaves the location unread and the store
// list unsorted.
bool isAuthorized(location::AuthorizationStatus status) {
    return status == location::AuthorizationStatus::authorizedAlways ||
           status == location::AuthorizationStatus::authorizedWhenInUse;
}

std::string text(bool value) { return value ? "true" : "false"; }

}  // namespace

HomePresenter::HomePresenter(std::weak_ptr<HomeView> view) : view(std::move(view)) { setupLocation(); }

void HomePresenter::setupLocation() {
    const auto status = location::LocationManager::authorizationStatus();
    // Never asked: the permission is requested, and currentLocation stays empty for this
    // presenter, since the location is read only here in the constructor.
    if (status == location::AuthorizationStatus::notDetermined) {
        locationManager.setDesiredAccuracy(location::kCLLocationAccuracyBest);
        locationManager.requestWhenInUseAuthorization();
    } else if (isAuthorized(status)) {
        currentLocation = locationManager.location();
    }
}

void HomePresenter::requestAllCommonApi() {
    // Each fetch enters the group before it starts and leaves from its completion, so notify runs
    // once after every started fetch has answered, whatever the result.
    auto group = dispatch::Group::make();
    // The fetches keep the presenter until they have answered; the screen is held weakly.
    auto self = shared_from_this();
    // Shared by the fetches whose bool answer this page ignores.
    auto leave = [group](std::optional<bool>) { group->leave(); };

    group->enter();
    CommonAPIService::getProvinceData(leave);
    group->enter();
    // Distances are worked out inside this completion, before leave, so they are in place when
    // notify reports.
    CommonAPIService::getStoreData([self, group](std::optional<bool>) {
        self->setupLocationStoreData();
        group->leave();
    });
    group->enter();
    CommonAPIService::getCategoryData(leave);
    group->enter();
    CommonAPIService::getTopSalesData(leave);
    group->enter();
    CommonAPIService::getBannerData(leave);
    group->enter();
    CommonAPIService::getBanner7Data(leave);
    // Two more enters for a signed-in customer: a guest's group waits on six fetches, a signed-in
    // one's on eight.
    if (UserService::shared().isLoggedIn) {
        group->enter();
        Logger::log("Call Get AddressData", LogEvent::debug);
        // The second callback is what sets isValidToken; the flag is read in notify, after this
        // fetch has left the group.
        CommonAPIService::getAddressData(leave, [self] { self->isValidToken = true; });
        group->enter();
        Logger::log("Call Get getVoucher " + text(isValidToken), LogEvent::debug);
        CommonAPIService::getVoucher(leave);
    }
    group->notify([self] {
        Logger::log("Call Get AddressData not return here " + text(self->isValidToken), LogEvent::debug);
        if (auto screen = self->view.lock()) screen->onCheckAllCommonApiSuccess(self->isValidToken);
    });
}

void HomePresenter::reloadProducts(const std::function<void(ProductService::ListCompletion)>& request) {
    // Pre-increment makes each new request stale every earlier number: category asked as 1, then
    // for-you as 2, so an answer for 1 arriving later is dropped.
    const uint64_t number = ++productRequest;
    // Held weakly, unlike requestAllCommonApi: a presenter released while the request is out drops
    // the answer.
    std::weak_ptr<HomePresenter> weak = weak_from_this();
    request([weak, number](std::optional<std::vector<ProductData>> products) {
        auto self = weak.lock();
        if (!self || number != self->productRequest) return;
        // A failed request, with no vector, shows as an empty list.
        if (auto screen = self->view.lock()) screen->onReloadProduct(products.value_or(std::vector<ProductData>{}));
    });
}

void HomePresenter::requestProductForYou() {
    reloadProducts([](ProductService::ListCompletion done) { ProductService::requestProductForYou(std::move(done)); });
}

void HomePresenter::requestProductByCategory(int64_t with) {
    reloadProducts(
        [with](ProductService::ListCompletion done) { ProductService::requestProductByCategory(with, std::move(done)); });
}

void HomePresenter::setupLocationStoreData() {
    // Checked again at call time, since this runs from the store fetch's completion.
    if (!isAuthorized(location::LocationManager::authorizationStatus()) || !currentLocation) return;
    const location::Location customer(currentLocation->coordinate().latitude, currentLocation->coordinate().longitude);
    auto stores = CommonService::shared().getStores();
    for (auto& store : stores) {
        if (store.Lat && store.Long)
            store.km = customer.distance(location::Location(*store.Lat, *store.Long));
        else
            store.km.reset();
    }
    // Stores with a distance come before those without; two without are equal, so stable_sort
    // keeps their cache order. E.g. km {500, none, 200, none} becomes {200, 500, none, none}.
    std::stable_sort(stores.begin(), stores.end(), [](const StoreData& a, const StoreData& b) {
        if (!a.km || !b.km) return a.km.has_value() && !b.km.has_value();
        return *a.km < *b.km;
    });
    // The sorted copy replaces the cache, so later readers see the nearest-first order.
    CommonService::shared().setStores(stores);
}

}  // namespace quelvo
