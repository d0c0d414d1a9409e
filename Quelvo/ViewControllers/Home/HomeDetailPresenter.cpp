/*
 * Asks ProductService for one product, then tells the screen, if it still exists, either the
 * product or that the request failed.
 */
#include "Quelvo/ViewControllers/Home/HomeDetailPresenter.hpp"

#include "Quelvo/API/Service/ProductService.hpp"

namespace quelvo {

void HomeDetailPresenter::requestProductDetail(int64_t with) {
    ProductService::requestProductDetail(with, [self = shared_from_this()](std::optional<ProductData> product) {
        auto view = self->view();
        if (!view) return;
        if (product)
            view->onReloadProductData(*product);
        else
            view->onCheckRequestProDuctDetailFailed();
    });
}

}  // namespace quelvo
