#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "Quelvo/ViewControllers/Home/HomeView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ImageView;
}

namespace quelvo {

class AdsView;
class HeaderProductTypeView;
class HomePresenter;
class TopSaleView;

// The home tab: under the search header, the promotions block (banners above best sellers), the
// category bar and the product list. When its view loads it starts the start-up loading behind
// the loading overlay, then fills the page, or shows the expired-session popup. A category chip
// lists that category and folds the promotions block away (category mode); the header's left
// button unfolds it again, or outside category mode leaves the module.
//
// It never navigates itself: the tab container sets these callbacks and pushes what they ask for.
class HomeViewController : public AppNavigationVC, public HomeView, public ui::CollectionViewDelegateFlowLayout {
public:
    HomeViewController() = default;
    explicit HomeViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    virtual const std::shared_ptr<ui::ImageView>& backgroundImage();
    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::View>& boundPromosView() const { return boundPromosView_; }
    virtual const std::shared_ptr<ui::View>& promosView();
    virtual const std::shared_ptr<TopSaleView>& topSaleView();
    virtual const std::shared_ptr<AdsView>& bannerView();
    virtual const std::shared_ptr<HeaderProductTypeView>& headerProductTypeView();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();
    virtual const std::shared_ptr<HomePresenter>& presenter() const { return presenter_; }

    std::function<void(const ProductData&)> didGoToHomeDetail;
    std::function<void()> didGoToCart;
    std::function<void()> didPopView;
    // The best-seller list when true, the product search when false.
    std::function<void(std::optional<bool> isTopSale)> didGoToHomeSearch;
    std::function<void(std::optional<std::string> url)> didGoToWebView;
    std::function<void()> didGotoLogin;

    virtual bool isSelectedType() const { return isSelectedType_; }
    // Category mode. Every assignment, even of the same value, folds (true) or unfolds (false) the
    // promotions block in a half-second animation that starts on a later turn.
    virtual void setSelectedType(bool selected);

    void viewDidLoad() override;

    void onCheckAllCommonApiSuccess(bool with) override;
    void onReloadProduct(std::vector<ProductData> with) override;

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void setupUI();
    void setupPromosView();
    void configCollectionView();
    void handleBannerView();
    void handleTopSaleView();
    void handleActionHeader();
    void handleHeaderCategoryView();
    void handleRequestProductByCategory(int64_t with);
    // Runs the action with the screen while it exists.
    std::function<void()> weakly(std::function<void(HomeViewController&)> action);

    std::shared_ptr<ui::ImageView> backgroundImage_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::View> boundPromosView_ = std::make_shared<ui::View>();
    std::shared_ptr<ui::View> promosView_;
    std::shared_ptr<TopSaleView> topSaleView_;
    std::shared_ptr<AdsView> bannerView_;
    std::shared_ptr<HeaderProductTypeView> headerProductTypeView_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<HomePresenter> presenter_;
    std::shared_ptr<DataProvider<ProductData>> productProvider_ = std::make_shared<DataProvider<ProductData>>();
    std::shared_ptr<CollectionViewDataSource<ProductCell, ProductData>> productDataSource_;
    bool isSelectedType_ = false;
};

}  // namespace quelvo
