#pragma once

#include <cstdint>

namespace quelvo {

// What the order list asks of its presenter.
class MyOrderViewPresenter {
public:
    virtual ~MyOrderViewPresenter() = default;

    virtual void getYourOrder(int64_t with) = 0;
};

}  // namespace quelvo
