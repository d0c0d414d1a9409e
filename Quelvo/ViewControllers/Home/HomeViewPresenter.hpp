#pragma once

#include <cstdint>

namespace quelvo {

// What the home screen asks of its presenter.
class HomeViewPresenter {
public:
    virtual ~HomeViewPresenter() = default;

    // Loads the start-up lists into the caches; the screen hears of it once, when all have answered.
    virtual void requestAllCommonApi() = 0;
    virtual void requestProductForYou() = 0;
    virtual void requestProductByCategory(int64_t with) = 0;
};

}  // namespace quelvo
