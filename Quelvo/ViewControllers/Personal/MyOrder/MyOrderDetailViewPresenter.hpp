#pragma once

#include <string>

namespace quelvo {

// What the order detail asks of its presenter.
class MyOrderDetailViewPresenter {
public:
    virtual ~MyOrderDetailViewPresenter() = default;

    virtual void deleteYourOrder(const std::string& with) = 0;
};

}  // namespace quelvo
