#pragma once

#include "Quelvo/Models/Product/ProductData.hpp"

#include <vector>

namespace quelvo {

// What the home presenter tells its screen.
class HomeView {
public:
    virtual ~HomeView() = default;

    // The start-up loading is over; true when the customer's session has expired.
    virtual void onCheckAllCommonApiSuccess(bool with) = 0;
    // The products to list under the category bar (none when the request failed).
    virtual void onReloadProduct(std::vector<ProductData> with) = 0;
};

}  // namespace quelvo
