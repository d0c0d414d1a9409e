#pragma once

#include <cstdint>

namespace quelvo {

// What the product detail asks of its presenter.
class HomeDetailViewPresenter {
public:
    virtual ~HomeDetailViewPresenter() = default;

    virtual void requestProductDetail(int64_t with) = 0;
};

}  // namespace quelvo
