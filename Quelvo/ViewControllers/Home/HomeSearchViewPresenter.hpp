#pragma once

#include <cstdint>
#include <string>

namespace quelvo {

// What the search screen asks of its presenter.
class HomeSearchViewPresenter {
public:
    virtual ~HomeSearchViewPresenter() = default;

    // One page (0 the first) of the products found for the text.
    virtual void requestSearch(const std::string& with, int64_t page) = 0;
};

}  // namespace quelvo
