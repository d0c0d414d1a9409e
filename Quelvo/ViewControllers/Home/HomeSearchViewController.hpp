#pragma once

#include "Quelvo/ViewControllers/Home/HomeSearchView.hpp"
#include "Quelvo/ViewControllers/Home/ProductListViewController.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dispatch {
class WorkItem;
}

namespace quelvo {

class HomeSearchPresenter;

// The product search, or the best-seller list when made with isTopSale. It opens with the first
// page of the empty text. Typing searches the field's text 1.5 s after the last change of a
// non-empty text; emptying the field and ending editing searches the empty text again. Scrolling to
// the last row loads the next page of the text being shown, until the server's count is reached or
// a page brings nothing; a page that fails is asked again the next time the last row comes into
// view. The best-seller list shows one page, and its field takes no input. A row opens the product.
class HomeSearchViewController : public ProductListViewController, public HomeSearchView {
public:
    explicit HomeSearchViewController(bool isTopSale);
    explicit HomeSearchViewController(const ui::Coder& coder);
    ~HomeSearchViewController() override;

    virtual const std::shared_ptr<HomeSearchPresenter>& presenter() const { return presenter_; }
    bool isTopSale() const { return isUsingTopSale_; }

    void viewDidLoad() override;
    // Page 0 starts a new query for the field's text; a later page continues the query shown.
    // Both with the loading overlay.
    virtual void performSearch(int64_t with);

    void onReloadProduct(std::vector<ProductData> with, int64_t count) override;
    void onRequestSearchFailed() override;

    void willDisplay(ui::CollectionView& collectionView, ui::CollectionViewCell& cell,
                     const ui::IndexPath& indexPath) override;

private:
    void setupUI();
    void configCollectionView();
    void handleSearchTextField();
    // The debounce: every change of the text restarts the wait.
    void handleRequestProductByCategory(int64_t with);
    void handleActionHeader();
    // A new query without the overlay (the opening one, and the emptied field's).
    void searchEmptyText();
    void showPage(std::vector<ProductData> products, int64_t count);

    std::shared_ptr<HomeSearchPresenter> presenter_;
    // The number of the last page asked for.
    int64_t page_ = 0;
    // The text of the query whose pages are shown.
    std::string queryText_;
    std::shared_ptr<dispatch::WorkItem> workItem_;
    bool isUsingTopSale_ = false;
};

}  // namespace quelvo
