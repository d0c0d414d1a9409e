/*
 * Builds the home tab from lazily created subviews and connects their callbacks to the screen's
 * navigation closures. viewDidLoad first makes the presenter with the screen as its HomeView,
 * shows the overlay and starts the start-up loading, and only then lays out the views. A live
 * session fills the category bar, best sellers and banners from the caches and asks for the
 * for-you list. Product answers reach the list through productProvider_ on the main loop. Closures
 * hold the screen weakly and do nothing once it is gone.
 */
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/View+LogoBody.hpp"
#include "Quelvo/Models/Authenticate/SignOut.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomePresenter.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "Quelvo/ViewControllers/Home/Views/HeaderProductTypeView.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Seconds taken by the fold or unfold of the promotions block in setSelectedType.
constexpr double categoryAnimationDuration = 0.5;
// The category ID that handleRequestProductByCategory sends to the for-you request instead of the
// per-category one.
constexpr int64_t popularCategoryID = -1;

}  // namespace

// The closure captures only a weak reference, so it does not keep the screen alive, and it skips
// the action once the screen is gone. The cast is static, so it relies on the controller behind
// weak_from_this being this HomeViewController.
std::function<void()> HomeViewController::weakly(std::function<void(HomeViewController&)> action) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    return [weak, action = std::move(action)] {
        if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) action(*self);
    };
}

// Created on first access and then kept. The accessors below work the same way, so layout code can
// call them again and again and always gets the same view.
const std::shared_ptr<ui::ImageView>& HomeViewController::backgroundImage() {
    if (!backgroundImage_) {
        backgroundImage_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "ic_logo_blur", &ui::Bundle::module()));
        backgroundImage_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return backgroundImage_;
}

const std::shared_ptr<ui::View>& HomeViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::View>& HomeViewController::promosView() {
    if (!promosView_) {
        promosView_ = std::make_shared<ui::View>();
        promosView_->layer().setCornerRadius(10);
        promosView_->layer().setBorderWidth(0.5);
        promosView_->layer().setBorderColor(Colors::mainColor());
    }
    return promosView_;
}

const std::shared_ptr<TopSaleView>& HomeViewController::topSaleView() {
    if (!topSaleView_) topSaleView_ = std::make_shared<TopSaleView>();
    return topSaleView_;
}

const std::shared_ptr<AdsView>& HomeViewController::bannerView() {
    if (!bannerView_) bannerView_ = std::make_shared<AdsView>();
    return bannerView_;
}

const std::shared_ptr<HeaderProductTypeView>& HomeViewController::headerProductTypeView() {
    if (!headerProductTypeView_) headerProductTypeView_ = std::make_shared<HeaderProductTypeView>();
    return headerProductTypeView_;
}

const std::shared_ptr<ui::CollectionView>& HomeViewController::collectionView() {
    // Unlike the search screens' list, this one is made with heightRatio(20) passed to the
    // factory.
    if (!collectionView_) collectionView_ = ProductCell::makeList(heightRatio(20));
    return collectionView_;
}

void HomeViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // The aliasing pointer shares the controller's ownership but points at its HomeView base,
    // which is how the presenter reaches the screen.
    presenter_ = std::make_shared<HomePresenter>(std::shared_ptr<HomeView>(shared_from_this(), this));
    // The overlay comes down in onReloadProduct, which follows the for-you request made on
    // success, or in the expired-session branch.
    showLoading();
    // Started before setupUI. The success path reaches the category bar, best sellers and banners
    // through the lazy accessors, which create those views on demand.
    presenter_->requestAllCommonApi();
    setupUI();
    configCollectionView();
    handleActionHeader();
    handleHeaderCategoryView();
    handleBannerView();
    handleTopSaleView();
}

void HomeViewController::setupUI() {
    setUsingSearchHeader(true);
    // The search header's left icon shows the close image, matching tapLeft's role of leaving
    // category mode or the module.
    searchHeaderView()->iconLogo()->setImage(getImage(ui::Image{}, "ic_close_white", &ui::Bundle::module()));
    layoutLogoBody(*view(), headerView()->frame().height(), contentView(), backgroundImage());
    // The stack folds this wrapper rather than the bordered box itself, so the box keeps its
    // 10-point top inset inside it.
    boundPromosView_->addSubview(promosView());
    // The list hangs from the category bar, which sits under the wrapper. Hiding the wrapper
    // therefore moves both the bar and the list up.
    auto stack = ui::StackView::make({boundPromosView_, headerProductTypeView()});
    stack->setAxis(ui::Axis::vertical);
    stack->setAlignment(ui::StackViewAlignment::center);
    stack->setDistribution(ui::StackViewDistribution::fill);
    stack->setSpacing(heightRatio(10));
    addSubviews(*contentView(), {stack, collectionView()});

    layout::make(stack, [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview(); });
    layout::make(promosView(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.bottom.leading.trailing.equalToSuperview();
    });
    // The stack centers its arranged views and does not stretch them across, so each one gets an
    // explicit width and height.
    setConstraintWidthAndHeight(*boundPromosView_, widthRatio(355), heightRatio(280));
    setConstraintWidthAndHeight(*headerProductTypeView(), widthRatio(375), heightRatio(50));
    auto categories = headerProductTypeView();
    layout::make(collectionView(), [&](layout::Maker& m) {
        // Pinned to the category bar's bottom, not the stack's, so the list follows the bar when
        // the wrapper folds.
        m.top.equalTo(layout::anchor(categories).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
    // Must run after promosView is in the hierarchy, because its constraints refer to that view as
    // their superview.
    setupPromosView();
}

void HomeViewController::setupPromosView() {
    addSubviews(*promosView(), {bannerView(), topSaleView()});
    // Inset on both sides inside the box, rather than its full width: the box's border stays clear.
    layout::make(bannerView(), [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(widthRatio(5));
        m.trailing.equalToSuperview().offset(-widthRatio(5));
    });
    auto banners = bannerView();
    layout::make(topSaleView(), [&](layout::Maker& m) {
        // Best sellers sit 10 below the banners and are inset 5 on the other sides. Pinning their
        // bottom to the box means the banners and best sellers share the box's fixed height.
        m.top.equalTo(layout::anchor(banners).bottom).offset(widthRatio(10));
        m.leading.equalToSuperview().offset(widthRatio(5));
        m.bottom.trailing.equalToSuperview().offset(-widthRatio(5));
    });
}

void HomeViewController::configCollectionView() {
    // The screen becomes the list's delegate through an aliasing pointer. Rows are bound from
    // productProvider_ by ProductCell::bindRow, and the returned data source is stored in
    // productDataSource_.
    productDataSource_ = attachDataSource<ProductCell, ProductData>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), productProvider_,
        weak_from_this(), ProductCell::bindRow);
}

void HomeViewController::handleActionHeader() {
    auto& header = *searchHeaderView();
    header.textFieldDidBeginEdit = weakly([](HomeViewController& self) {
        // Starting to edit the home field asks the container for the product search; false selects
        // the search rather than the best-seller list.
        if (auto search = self.didGoToHomeSearch) search(false);
    });
    header.tapLeft = weakly([](HomeViewController& self) {
        // In category mode the left button only unfolds the promotions block; outside it, the
        // button asks the container to pop.
        if (self.isSelectedType()) return self.setSelectedType(false);
        if (auto pop = self.didPopView) pop();
    });
    header.tapRight = weakly([](HomeViewController& self) {
        if (auto cart = self.didGoToCart) cart();
    });
}

void HomeViewController::handleHeaderCategoryView() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    headerProductTypeView()->didChangeCategory = [weak](std::optional<int64_t> categoryID) {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        // A missing category ID is ignored. Any other ID enters category mode and loads that
        // category's products.
        if (!self || !categoryID) return;
        self->setSelectedType(true);
        self->handleRequestProductByCategory(*categoryID);
    };
}

void HomeViewController::handleBannerView() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    bannerView()->didSelectBanner = [weak](const std::optional<BannerData>& banner) {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        if (!self || !banner) return;
        // The banner's LinkTo is passed as it is, even when it holds no value.
        if (auto open = self->didGoToWebView) open(banner->LinkTo);
    };
}

void HomeViewController::handleTopSaleView() {
    topSaleView()->didTapMore = weakly([](HomeViewController& self) {
        // "More" asks for the best-seller list (true).
        if (auto search = self.didGoToHomeSearch) search(true);
    });
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    topSaleView()->didSelectProduct = [weak](const std::optional<ProductData>& product) {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        if (!self || !product) return;
        if (auto open = self->didGoToHomeDetail) open(*product);
    };
}

void HomeViewController::handleRequestProductByCategory(int64_t with) {
    // The overlay is taken down by onReloadProduct when the products arrive.
    showLoading();
    if (with == popularCategoryID)
        presenter_->requestProductForYou();
    else
        presenter_->requestProductByCategory(with);
}

void HomeViewController::setSelectedType(bool selected) {
    // The flag changes at once; the animation runs on a later main-loop turn on a weakly held
    // block, so a screen that has gone skips it.
    isSelectedType_ = selected;
    std::weak_ptr<ui::View> weak = boundPromosView_;
    dispatch::main().async([weak, selected] {
        // Folding fades the block to transparent and hides it at completion. Unfolding unhides it
        // inside the animation, so the stack's relayout is animated, and restores full opacity
        // only at completion.
        auto block = weak.lock();
        if (!block) return;
        // The block is an arranged view of the stack: hidden, it gives its room to the list.
        if (selected)
            ui::View::animate(categoryAnimationDuration, [block] { block->setAlpha(0); },
                              [block](bool) { block->setHidden(true); });
        else
            ui::View::animate(categoryAnimationDuration, [block] { block->setHidden(false); },
                              [block](bool) { block->setAlpha(1); });
    });
}

void HomeViewController::onReloadProduct(std::vector<ProductData> with) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // On the main loop the overlay comes down, then the moved-in products replace the provider's
    // whole data set before the list reloads.
    dispatch::main().async([weak, products = std::move(with)]() mutable {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        if (!self) return;
        self->hideLoading();
        self->productProvider_->setData(std::move(products));
        self->collectionView()->reloadData();
    });
}

void HomeViewController::onCheckAllCommonApiSuccess(bool with) {
    // True means the session has expired. The overlay comes down and an OK-only popup appears; its
    // OK signs out on the device and then, if the screen still exists, asks the container for
    // login.
    if (with) {
        dispatch::main().async(weakly([](HomeViewController& self) {
            self.hideLoading();
            std::weak_ptr<ui::ViewController> weak = self.weak_from_this();
            CommonPopup::showAlertOnlyOk("Phiên đăng nhập Quelvo đã hết hạn", "", [weak] {
                // Sign-out runs even when the screen is already gone; only the login request needs
                // the screen.
                signOutOnDevice();
                auto screen = std::static_pointer_cast<HomeViewController>(weak.lock());
                if (!screen) return;
                if (auto login = screen->didGotoLogin) login();
            });
        }));
        return;
    }
    // False takes this path directly, without a main-loop hop: views are filled from the caches
    // the start-up loading filled.
    headerProductTypeView()->reloadData();
    topSaleView()->setup(CommonService::shared().getTopProducts());
    bannerView()->setup(CommonService::shared().getBanners());
    // The first list shown is the for-you list, the same request the popular category ID makes.
    presenter_->requestProductForYou();
}

std::optional<ui::Size> HomeViewController::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                          const ui::IndexPath&) {
    // Every row gets the same size, whatever the index.
    return ProductCell::rowSize();
}

void HomeViewController::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    Logger::log("Home Collection View Tapped", LogEvent::debug);
    const auto product = productProvider_->item(indexPath);
    // The home list does not push the detail itself; it hands the tapped product to the container.
    if (auto open = didGoToHomeDetail) open(product);
}

}  // namespace quelvo
