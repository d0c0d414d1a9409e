#pragma once

#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <cstdint>
#include <optional>

namespace quelvo {

// The product detail for a product ID, with the product as the list showed it. For now an empty
// screen with the module's header and back arrow.
class HomeDetailViewController : public BackNavigationVC {
public:
    HomeDetailViewController(std::optional<int64_t> productID, std::optional<ProductData> productData)
        : productID_(productID), productData_(std::move(productData)) {}
    explicit HomeDetailViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

    std::optional<int64_t> productID() const { return productID_; }
    const std::optional<ProductData>& productData() const { return productData_; }

private:
    std::optional<int64_t> productID_;
    std::optional<ProductData> productData_;
};

}  // namespace quelvo
