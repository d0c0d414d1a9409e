#pragma once

#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailViewPresenter.hpp"

#include <memory>

namespace quelvo {

// Cancels an order for the order detail. It holds the screen weakly: an answer that arrives after
// the screen is gone does nothing. A request in flight keeps the presenter until it answers.
class MyOrderDetailPresenter : public MyOrderDetailViewPresenter,
                               public std::enable_shared_from_this<MyOrderDetailPresenter> {
public:
    explicit MyOrderDetailPresenter(std::weak_ptr<MyOrderDetailView> view) : view_(std::move(view)) {}

    std::shared_ptr<MyOrderDetailView> view() const { return view_.lock(); }

    // Made with make_shared. Exactly one callback follows, on a later turn. An empty code is not
    // sent: it names no order, so the answer is a failure with an empty text.
    void deleteYourOrder(const std::string& with) override;

private:
    std::weak_ptr<MyOrderDetailView> view_;
};

}  // namespace quelvo
