#pragma once

#include "Quelvo/ViewControllers/Home/HomeDetailView.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewPresenter.hpp"

#include <memory>

namespace quelvo {

// Loads the product for the detail screen. It holds the screen weakly: an answer that arrives
// after the screen is gone does nothing. A request in flight keeps the presenter until it answers.
class HomeDetailPresenter : public HomeDetailViewPresenter, public std::enable_shared_from_this<HomeDetailPresenter> {
public:
    explicit HomeDetailPresenter(std::weak_ptr<HomeDetailView> view) : view_(std::move(view)) {}

    std::shared_ptr<HomeDetailView> view() const { return view_.lock(); }

    // Made with make_shared: the request's completion holds the presenter.
    void requestProductDetail(int64_t with) override;

private:
    std::weak_ptr<HomeDetailView> view_;
};

}  // namespace quelvo
