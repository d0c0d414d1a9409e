/*
 * Builds the list shared by the search screens. setupList places a lazily made white content view
 * below the header with the list filling it, and configList makes the screen the list's delegate
 * with rows bound from productProvider. SearchViewController calls them in that order and fills
 * productProvider itself.
 */
#include "Quelvo/ViewControllers/Home/ProductListViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

const std::shared_ptr<ui::View>& ProductListViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::CollectionView>& ProductListViewController::collectionView() {
    if (!collectionView_) collectionView_ = ProductCell::makeList();
    return collectionView_;
}

void ProductListViewController::setupList() {
    // Both views must be in the hierarchy before their constraints refer to the header and to
    // their superviews.
    view()->addSubview(contentView());
    contentView()->addSubview(collectionView());
    auto header = headerView();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(header).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
    // The list covers the whole content view, so the content view alone sets the list's position
    // under the header.
    layout::make(collectionView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
}

void ProductListViewController::configList() {
    productDataSource = attachDataSource<ProductCell, ProductData>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), productProvider,
        weak_from_this(), ProductCell::bindRow);
}

void ProductListViewController::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    Logger::log("Search Collection View Tapped", LogEvent::debug);
    // The product is read from productProvider at the tapped row. The detail gets both its ID and
    // the product, and nothing happens without a navigation controller.
    const auto product = productProvider->item(indexPath);
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<HomeDetailViewController>(product.ID, product), true);
}

std::optional<ui::Size> ProductListViewController::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                 const ui::IndexPath&) {
    return ProductCell::rowSize();
}

}  // namespace quelvo
