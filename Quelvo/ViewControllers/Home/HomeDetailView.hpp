#pragma once

namespace quelvo {

struct ProductData;

// What the product detail's presenter tells its screen.
class HomeDetailView {
public:
    virtual ~HomeDetailView() = default;

    virtual void onReloadProductData(const ProductData& with) = 0;
    virtual void onCheckRequestProDuctDetailFailed() = 0;
};

}  // namespace quelvo
