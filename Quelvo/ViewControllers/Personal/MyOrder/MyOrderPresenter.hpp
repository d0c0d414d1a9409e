#pragma once

#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewPresenter.hpp"

#include <cstdint>
#include <memory>

namespace quelvo {

// Fetches the customer's orders for the order list. It holds the screen weakly: an answer that
// arrives after the screen is gone does nothing. A request in flight keeps the presenter until it
// answers. Requests are numbered: an answer older than the list last shown is dropped, so a slow
// earlier answer never replaces a newer list (the first answer to arrive is always shown).
class MyOrderPresenter : public MyOrderViewPresenter, public std::enable_shared_from_this<MyOrderPresenter> {
public:
    explicit MyOrderPresenter(std::weak_ptr<MyOrderView> view) : view_(std::move(view)) {}

    std::shared_ptr<MyOrderView> view() const { return view_.lock(); }

    // Made with make_shared: the request's completion holds the presenter.
    void getYourOrder(int64_t with) override;

private:
    std::weak_ptr<MyOrderView> view_;
    uint64_t sent_ = 0;
    // The number of the request whose list was shown last; 0 before any.
    uint64_t shown_ = 0;
};

}  // namespace quelvo
