/*
 * Specialises the caption band for product categories. build lays out the band, then loads the
 * categories from CommonService and attaches a data source that binds each chip with
 * bindDataCategory. A tap updates the service's selected category, reports the tapped ID, and
 * reloads the chips from the service so the underline moves. reloadData repeats the fetch on the
 * next main-loop turn.
 */
#include "Quelvo/ViewControllers/Home/Views/HeaderProductTypeView.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "platform/dispatch/MainLoop.hpp"

namespace quelvo {

HeaderProductTypeView::HeaderProductTypeView(const ui::Rect& frame) : CaptionStripView(frame) {}

HeaderProductTypeView::HeaderProductTypeView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

// Layout must exist before the data source is attached to the collection.
void HeaderProductTypeView::build() {
    setupUI();
    configCollectionView();
}

void HeaderProductTypeView::configCollectionView() {
    categoryProvider_->setData(CommonService::shared().getProductCategories());
    categoryDataSource_ = attachDataSource<CategoryCell, ProductCategory>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), categoryProvider_,
        weak_from_this(),
        [](CategoryCell& cell, const ProductCategory& category, const ui::IndexPath&) { cell.bindDataCategory(category); });
}

void HeaderProductTypeView::reloadData() {
    // The block keeps a strong reference, so the view stays alive until the refresh has run.
    auto self = std::static_pointer_cast<HeaderProductTypeView>(shared_from_this());
    dispatch::main().async([self] {
        self->categoryProvider_->setData(CommonService::shared().getProductCategories());
        self->collectionView()->reloadData();
    });
}

std::optional<ui::Size> HeaderProductTypeView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                             const ui::IndexPath& indexPath) {
    // Chip size depends only on the category's name.
    return captionSize(categoryProvider_->item(indexPath).Name);
}

void HeaderProductTypeView::didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    // The service is told first; the chips are refetched afterwards so they show the new
    // selection.
    CommonService::shared().changeSelectedProductCategory(indexPath.item());
    // The ID is read from the list as it was at the tap, before the refetch replaces it.
    const auto categoryID = categoryProvider_->item(indexPath).ID;
    if (auto changed = didChangeCategory) changed(categoryID);
    categoryProvider_->setData(CommonService::shared().getProductCategories());
    collectionView.reloadData();
}

}  // namespace quelvo
