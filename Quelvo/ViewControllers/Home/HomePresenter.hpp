#pragma once

#include "Quelvo/API/Service/ProductService.hpp"
#include "Quelvo/ViewControllers/Home/HomeView.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewPresenter.hpp"
#include "platform/location/Location.hpp"
#include "platform/location/LocationManager.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace quelvo {

// Behind the home page (and the second search screen): the start-up loading of the shop's lists,
// the product list under the category bar, and the distance to each pick-up store. Holds its
// screen weakly: answers that find it gone do nothing. Main thread only; make it with make_shared.
class HomePresenter : public HomeViewPresenter, public std::enable_shared_from_this<HomePresenter> {
public:
    // Reads the device location once, asking for the permission when it was never asked.
    explicit HomePresenter(std::weak_ptr<HomeView> view);

    // Provinces, stores, categories, best sellers, both banner positions and, for a signed-in
    // customer, addresses and vouchers, all at once. Only a refused token on the address fetch
    // (401) counts as an expired session; every other failure leaves its part of the page empty.
    void requestAllCommonApi() override;
    // Only the answer to the latest of these two reaches the screen: a slower answer to an earlier
    // choice is dropped.
    void requestProductForYou() override;
    void requestProductByCategory(int64_t with) override;
    // Puts each cached store's distance from the customer (in metres) in its `km` and stores the
    // list nearest first; stores without both coordinates get none and come last, in their order.
    // Nothing without the permission or a known location.
    virtual void setupLocationStoreData();

    std::weak_ptr<HomeView> view;

private:
    void setupLocation();
    void reloadProducts(const std::function<void(ProductService::ListCompletion)>& request);

    std::optional<location::Location> currentLocation;
    location::LocationManager locationManager;
    // True once the address fetch found the token refused: the session has expired.
    bool isValidToken = false;
    // Numbers the product requests, so that only the latest one's answer is shown.
    uint64_t productRequest = 0;
};

}  // namespace quelvo
