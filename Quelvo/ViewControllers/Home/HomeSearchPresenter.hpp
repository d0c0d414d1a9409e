#pragma once

#include "Quelvo/ViewControllers/Home/HomeSearchView.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchViewPresenter.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace quelvo {

// Behind the product search. Every request supersedes the ones before it: an answer to a request
// that is no longer the latest is dropped, so a slow answer to an older text or page never reaches
// the screen. Holds its screen weakly; a request on its way keeps the presenter. Make it with
// make_shared.
class HomeSearchPresenter : public HomeSearchViewPresenter, public std::enable_shared_from_this<HomeSearchPresenter> {
public:
    explicit HomeSearchPresenter(std::weak_ptr<HomeSearchView> view) : view(std::move(view)) {}

    void requestSearch(const std::string& with, int64_t page) override;

    std::weak_ptr<HomeSearchView> view;

private:
    uint64_t latestRequest = 0;
};

}  // namespace quelvo
