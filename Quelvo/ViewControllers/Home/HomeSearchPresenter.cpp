/*
 * Sends one search page through ProductService and passes only the latest request's answer to the
 * screen, reading missing items as an empty list and a missing count as zero.
 */
#include "Quelvo/ViewControllers/Home/HomeSearchPresenter.hpp"

#include "Quelvo/API/Service/ProductService.hpp"

namespace quelvo {

void HomeSearchPresenter::requestSearch(const std::string& with, int64_t page) {
    const uint64_t number = ++latestRequest;
    ProductService::requestSearchProduct(
        with, page, [self = shared_from_this(), number](std::optional<ResponseSearchProduct<ProductData>> result) {
            // A smaller number means a newer search was sent since.
            if (number != self->latestRequest) return;
            auto screen = self->view.lock();
            if (!screen) return;
            if (!result) return screen->onRequestSearchFailed();
            screen->onReloadProduct(result->Items.value_or(std::vector<ProductData>{}), result->Count.value_or(0));
        });
}

}  // namespace quelvo
