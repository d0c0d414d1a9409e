#pragma once

#include "Quelvo/Models/Product/ProductData.hpp"

#include <cstdint>
#include <vector>

namespace quelvo {

// What the search presenter tells its screen: only answers to the latest request arrive.
class HomeSearchView {
public:
    virtual ~HomeSearchView() = default;

    // One page of results and the total the server counts for the text.
    virtual void onReloadProduct(std::vector<ProductData> with, int64_t count) = 0;
    // The request brought no page at all (no answer, an error, a body that does not decode).
    virtual void onRequestSearchFailed() = 0;
};

}  // namespace quelvo
