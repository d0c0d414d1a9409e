/*
 * Runs the product search screen: typing schedules a search after a pause, the list asks for
 * further pages as its last rows show, and the presenter's answers return through the main loop to
 * fill or extend the list. page_ and queryText_ are shared state: a page 0 search takes the
 * field's text as the query and restarts the list, while later pages reuse that query. Loading
 * more is held off while a page is being fetched and stopped once the server's count is held or a
 * page comes back empty. In top-sale mode the field shows a fixed title and willDisplay asks for
 * no further pages.
 */
#include "Quelvo/ViewControllers/Home/HomeSearchViewController.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchPresenter.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationController.hpp"

#include <chrono>

namespace quelvo {

namespace {
// The pause after the last keystroke before a search is sent; each keystroke restarts it.
constexpr auto searchDelay = std::chrono::milliseconds(1500);
const char* const topSaleTitle = "Sản phẩm bán chạy";
}  // namespace

HomeSearchViewController::HomeSearchViewController(bool isTopSale) : isUsingTopSale_(isTopSale) {}

HomeSearchViewController::HomeSearchViewController(const ui::Coder& coder) : ProductListViewController(coder) {}

// A pending delayed search is cancelled so it does not fire after the screen is gone.
HomeSearchViewController::~HomeSearchViewController() {
    if (workItem_) workItem_->cancel();
}

void HomeSearchViewController::viewDidLoad() {
    ProductListViewController::viewDidLoad();
    // Aliasing shared_ptr: it shares ownership with the controller but points at its
    // HomeSearchView part, which the presenter keeps weakly.
    presenter_ = std::make_shared<HomeSearchPresenter>(std::shared_ptr<HomeSearchView>(shared_from_this(), this));
    setupUI();
    handleActionHeader();
    configCollectionView();
    handleSearchTextField();
    // The screen opens with the empty-text search.
    searchEmptyText();
}

void HomeSearchViewController::setupUI() {
    setUsingSearchHeader(true);
    setupList();
    // Top-sale mode: the field shows the title and cannot be edited, so no typed search is
    // scheduled.
    if (!isUsingTopSale_) return;
    auto& field = *searchHeaderView()->searchTextField();
    field.setText(topSaleTitle);
    field.setUserInteractionEnabled(false);
}

void HomeSearchViewController::handleActionHeader() {
    searchHeaderView()->iconCart()->setHidden(true);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    searchHeaderView()->tapLeft = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto navigation = self->navigationController()) navigation->popViewController(true);
    };
}

void HomeSearchViewController::configCollectionView() {
    configList();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    productDataSource->loadMore = [weak] {
        auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock());
        if (!self) return;
        // page_ moves forward before the request; onRequestSearchFailed moves it back when that
        // page fails.
        self->page_ += 1;
        self->performSearch(self->page_);
    };
}

void HomeSearchViewController::handleSearchTextField() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto& header = *searchHeaderView();
    header.textFieldEditingChanged = [weak] {
        if (auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock()))
            self->handleRequestProductByCategory(0);
    };
    header.textFieldDidBeginEdit = [] {};
    header.textFieldDidEndEdit = [weak] {
        auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock());
        // A typed text has its own pending search.
        if (!self || !self->searchHeaderView()->searchTextField()->text().value_or("").empty()) return;
        self->searchEmptyText();
    };
}

void HomeSearchViewController::handleRequestProductByCategory(int64_t with) {
    const std::string text = searchHeaderView()->searchTextField()->text().value_or("");
    // The pending search is cancelled even when the text is now empty, so clearing the field drops
    // a search typed just before.
    if (workItem_) workItem_->cancel();
    if (text.empty()) return;
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    workItem_ = dispatch::WorkItem::make([weak, with] {
        auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock());
        if (!self) return;
        self->page_ = with;
        self->performSearch(with);
    });
    dispatch::main().asyncAfter(searchDelay, workItem_);
}

void HomeSearchViewController::searchEmptyText() {
    page_ = 0;
    queryText_.clear();
    // Until its first page is in, the list on screen is not the query's to continue.
    productDataSource->setIsFetching(true);
    // Sent at once, without the delay or the loading overlay.
    presenter_->requestSearch(queryText_, 0);
}

void HomeSearchViewController::performSearch(int64_t with) {
    // Only a new query reads the field; later pages keep asking for queryText_ even if the field
    // has changed since.
    if (with == 0) {
        queryText_ = searchHeaderView()->searchTextField()->text().value_or("");
        productDataSource->setIsFetching(true);
    }
    showLoading();
    presenter_->requestSearch(queryText_, with);
}

void HomeSearchViewController::onReloadProduct(std::vector<ProductData> with, int64_t count) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Moved to the main loop before the list is touched; a screen closed meanwhile is skipped.
    dispatch::main().async([weak, products = std::move(with), count]() mutable {
        if (auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock()))
            self->showPage(std::move(products), count);
    });
}

void HomeSearchViewController::showPage(std::vector<ProductData> products, int64_t count) {
    hideLoading();
    const bool pageBroughtNothing = products.empty();
    // page_ 0 replaces the list; any later page appends to it.
    if (page_ == 0) {
        productProvider->setData(std::move(products));
    } else {
        auto& held = productProvider->data();
        held.insert(held.end(), std::make_move_iterator(products.begin()), std::make_move_iterator(products.end()));
    }
    productDataSource->setIsFetching(false);
    // The end: all the server counts are held, or a page came back empty (a server counting more
    // than it delivers would otherwise be asked again and again).
    const auto held = static_cast<int64_t>(productProvider->data().size());
    // E.g. count 45: after pages of 20, 20 and 5 items, 45 held ends loading more; a page of 0
    // items ends it even with 40 held.
    productDataSource->setIsReachedLastItem(held >= count || pageBroughtNothing);
    collectionView()->reloadData();
}

void HomeSearchViewController::onRequestSearchFailed() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    dispatch::main().async([weak] {
        auto self = std::static_pointer_cast<HomeSearchViewController>(weak.lock());
        if (!self) return;
        // A new query that failed shows an empty list.
        if (self->page_ == 0) return self->showPage({}, 0);
        // A further page: the list stays, and the same page is asked the next time the last row
        // comes into view (not now: the list is not reloaded, so no row is shown again).
        self->hideLoading();
        // Undoes the advance made in loadMore, so the next trigger asks the same page.
        self->page_ -= 1;
        self->productDataSource->setIsFetching(false);
    });
}

void HomeSearchViewController::willDisplay(ui::CollectionView&, ui::CollectionViewCell&,
                                           const ui::IndexPath& indexPath) {
    // Top-sale lists never ask for further pages here.
    if (isUsingTopSale_) return;
    productDataSource->loadMoreIfNeeded(indexPath.row());
}

}  // namespace quelvo
