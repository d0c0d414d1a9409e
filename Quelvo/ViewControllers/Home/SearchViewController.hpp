#pragma once

#include "Quelvo/ViewControllers/Home/HomeView.hpp"
#include "Quelvo/ViewControllers/Home/ProductListViewController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace dispatch {
class WorkItem;
}

namespace quelvo {

class HomePresenter;

// A second, simpler product list driven by the home presenter: on loading it runs the shop's
// start-up loading again (and ignores how it ends), shows whatever products the presenter hands
// it, and opens a tapped product. Its search step does nothing. Nothing in the module opens it.
class SearchViewController : public ProductListViewController, public HomeView {
public:
    SearchViewController() = default;
    explicit SearchViewController(const ui::Coder& coder) : ProductListViewController(coder) {}
    ~SearchViewController() override;

    virtual const std::shared_ptr<HomePresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;
    // Does nothing.
    virtual void performSearch(const std::string& text) {}

    void onCheckAllCommonApiSuccess(bool with) override {}
    void onReloadProduct(std::vector<ProductData> with) override;

private:
    void handleSearchTextField();
    // Half a second after the last change of a non-empty text, performSearch with it.
    void handleRequestProductByCategory(const std::string& with);

    std::shared_ptr<HomePresenter> presenter_;
    std::shared_ptr<dispatch::WorkItem> workItem_;
};

}  // namespace quelvo
