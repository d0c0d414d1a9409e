/*
 * Builds the best-seller tile. Lazy accessors create the bordered container, the product picture
 * and the medal icon; the constructors lay them out at once, and bindDataProduct sets the picture
 * and picks the medal from a position number.
 */
#include "Quelvo/ViewControllers/Home/Views/TopSaleCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"

namespace quelvo {

TopSaleCell::TopSaleCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) { setupUI(); }

TopSaleCell::TopSaleCell(const ui::Coder&) { setupUI(); }

// The frame's border is grey, unlike the product row's border.
const std::shared_ptr<ui::View>& TopSaleCell::containerView() {
    if (!containerView_) {
        containerView_ = std::make_shared<ui::View>();
        containerView_->layer().setBorderWidth(0.5);
        containerView_->layer().setBorderColor(Colors::customGaryColor());
        containerView_->layer().setCornerRadius(5);
    }
    return containerView_;
}

const std::shared_ptr<ui::ImageView>& TopSaleCell::iconClass() {
    if (!iconClass_) {
        iconClass_ = std::make_shared<ui::ImageView>();
        iconClass_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconClass_;
}

const std::shared_ptr<ui::ImageView>& TopSaleCell::productImageView() {
    if (!productImageView_) {
        // Created with the placeholder, which shows until a load started by bindDataProduct
        // completes.
        productImageView_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "img_empty", &ui::Bundle::module()));
        productImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
        productImageView_->setClipsToBounds(true);
        productImageView_->layer().setCornerRadius(5);
    }
    return productImageView_;
}

void TopSaleCell::setupUI() {
    contentView()->addSubview(containerView());
    containerView()->addSubview(productImageView());
    containerView()->addSubview(iconClass());
    auto fill = [](layout::Maker& m) { m.edges.equalToSuperview(); };
    layout::make(containerView(), fill);
    // The picture fills the container; the medal, added after it, is drawn over it, 25 scaled
    // points square and 5 in from the lower right corner.
    layout::make(productImageView(), fill);
    layout::make(iconClass(), [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(25));
        m.bottom.trailing.equalToSuperview().offset(-heightRatio(5));
    });
}

void TopSaleCell::bindDataProduct(const ProductData& with, int status) {
    const auto* bundle = &ui::Bundle::module();
    loadImage(*productImageView(), with.Thumbnail, getImage(ui::Image{}, "img_empty.png", bundle));
    // Example: status 0 picks ic_gold.png, 1 picks ic_silver.png, and 2, 7 or -1 all pick
    // ic_cu.png.
    const char* medal = status == 0 ? "ic_gold.png" : status == 1 ? "ic_silver.png" : "ic_cu.png";
    iconClass()->setImage(getImage(ui::Image{}, medal, bundle));
}

void TopSaleCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    cancelImageLoad(*productImageView());
    // With the medal cleared, a reused tile shows none until it is bound again.
    iconClass()->setImage(nullptr);
}

}  // namespace quelvo
