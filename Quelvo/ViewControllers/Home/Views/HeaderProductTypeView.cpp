#include "Quelvo/ViewControllers/Home/Views/HeaderProductTypeView.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/TextMetrics.hpp"

namespace quelvo {

HeaderProductTypeView::HeaderProductTypeView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

HeaderProductTypeView::HeaderProductTypeView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::ImageView>& HeaderProductTypeView::backgoundImageView() {
    buildIfNeeded();
    if (!backgoundImageView_) {
        backgoundImageView_ =
            std::make_shared<ui::ImageView>(getImage(ui::Image{}, "bg_blue_color", &ui::Bundle::module()));
        backgoundImageView_->setContentMode(ui::ContentMode::scaleToFill);
    }
    return backgoundImageView_;
}

const std::shared_ptr<ui::CollectionView>& HeaderProductTypeView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->setScrollDirection(ui::CollectionViewScrollDirection::horizontal);
        layout->setSectionInset({0, 10, 0, 10});
        collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
        collectionView_->setBackgroundColor(ui::Color::clear());
    }
    return collectionView_;
}

void HeaderProductTypeView::build() {
    setupUI();
    configCollectionView();
}

void HeaderProductTypeView::setupUI() {
    addSubviews(*this, {backgoundImageView(), collectionView()});
    auto fill = [](layout::Maker& m) { m.edges.equalToSuperview(); };
    layout::make(backgoundImageView(), fill);
    layout::make(collectionView(), fill);
}

void HeaderProductTypeView::configCollectionView() {
    categoryProvider_->setData(CommonService::shared().getProductCategories());
    categoryDataSource_ = attachDataSource<CategoryCell, ProductCategory>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), categoryProvider_,
        weak_from_this(),
        [](CategoryCell& cell, const ProductCategory& category, const ui::IndexPath&) { cell.bindDataCategory(category); });
}

void HeaderProductTypeView::reloadData() {
    auto self = std::static_pointer_cast<HeaderProductTypeView>(shared_from_this());
    dispatch::main().async([self] {
        self->categoryProvider_->setData(CommonService::shared().getProductCategories());
        self->collectionView()->reloadData();
    });
}

ui::Rect HeaderProductTypeView::estimatedFrame(const std::string& text, const ui::Font& font) const {
    return ui::TextMetrics::shared().boundingRect(text, {200, 1000}, font);
}

std::optional<ui::Size> HeaderProductTypeView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                             const ui::IndexPath& indexPath) {
    const auto name = categoryProvider_->item(indexPath).Name.value_or("");
    return ui::Size{estimatedFrame(name, ui::Font::systemFont(14)).size.width, heightRatio(50)};
}

void HeaderProductTypeView::didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    CommonService::shared().changeSelectedProductCategory(indexPath.item());
    const auto categoryID = categoryProvider_->item(indexPath).ID;
    if (auto changed = didChangeCategory) changed(categoryID);
    categoryProvider_->setData(CommonService::shared().getProductCategories());
    collectionView.reloadData();
}

void HeaderProductTypeView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
