/*
 * Feeds the shared product list from a HomePresenter that treats this screen as its HomeView, and
 * debounces typing in the search header. Each edit cancels the pending work item and, for a
 * non-empty text, schedules performSearch on the main loop 500 ms later. The destructor cancels
 * any item still pending.
 */
#include "Quelvo/ViewControllers/Home/SearchViewController.hpp"

#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomePresenter.hpp"
#include "platform/dispatch/MainLoop.hpp"

#include <chrono>

namespace quelvo {

namespace {
constexpr auto searchDelay = std::chrono::milliseconds(500);
}

SearchViewController::~SearchViewController() {
    // Cancelling here keeps a queued search from firing after the screen is destroyed.
    if (workItem_) workItem_->cancel();
}

void SearchViewController::viewDidLoad() {
    ProductListViewController::viewDidLoad();
    // The aliasing pointer gives the presenter this screen as a HomeView while sharing the
    // controller's ownership.
    presenter_ = std::make_shared<HomePresenter>(std::shared_ptr<HomeView>(shared_from_this(), this));
    presenter_->requestAllCommonApi();
    setupList();
    configList();
    handleSearchTextField();
}

void SearchViewController::handleSearchTextField() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto& header = *searchHeaderView();
    header.textFieldEditingChanged = [weak] {
        auto self = std::static_pointer_cast<SearchViewController>(weak.lock());
        if (!self) return;
        // A missing text counts as empty, which only cancels the pending search.
        self->handleRequestProductByCategory(self->searchHeaderView()->searchTextField()->text().value_or(""));
    };
    // Beginning and ending editing are set to no-ops, so the header does nothing on these events
    // here.
    header.textFieldDidBeginEdit = [] {};
    header.textFieldDidEndEdit = [] {};
}

void SearchViewController::handleRequestProductByCategory(const std::string& with) {
    if (workItem_) workItem_->cancel();
    // The cancel comes before this check, so emptying the field also stops a search already
    // scheduled.
    if (with.empty()) return;
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The text is copied into the item, and the screen is held weakly, so a search that fires late
    // uses the text typed at that moment.
    workItem_ = dispatch::WorkItem::make([weak, with] {
        if (auto self = std::static_pointer_cast<SearchViewController>(weak.lock())) self->performSearch(with);
    });
    dispatch::main().asyncAfter(searchDelay, workItem_);
}

void SearchViewController::onReloadProduct(std::vector<ProductData> with) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    dispatch::main().async([weak, products = std::move(with)]() mutable {
        auto self = std::static_pointer_cast<SearchViewController>(weak.lock());
        if (!self) return;
        // Replaces the whole list with the presenter's products; no overlay is involved here.
        self->productProvider->setData(std::move(products));
        self->collectionView()->reloadData();
    });
}

}  // namespace quelvo
