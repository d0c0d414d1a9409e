/*
 * Builds a banner cell: a bordered, rounded container holding an image view that fills it. Both
 * constructors lay these out at once through setupUI. bindDataProduct starts a URL load with a
 * placeholder, and prepareForReuse cancels any pending load.
 */
#include "Quelvo/ViewControllers/Home/Views/BannerCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"

namespace quelvo {

BannerCell::BannerCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) { setupUI(); }

BannerCell::BannerCell(const ui::Coder&) { setupUI(); }

const std::shared_ptr<ui::View>& BannerCell::containerView() {
    if (!containerView_) {
        containerView_ = std::make_shared<ui::View>();
        auto& layer = containerView_->layer();
        // A half-point grey border with 5-point corners frames each banner.
        layer.setBorderWidth(0.5);
        layer.setBorderColor(Colors::customGaryColor());
        layer.setCornerRadius(5);
    }
    return containerView_;
}

const std::shared_ptr<ui::ImageView>& BannerCell::productImageView() {
    if (!productImageView_) {
        // Starts on the bundled placeholder. clipsToBounds makes the 5-point corner radius clip
        // the scaled picture too.
        productImageView_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "img_empty", &ui::Bundle::module()));
        productImageView_->setContentMode(ui::ContentMode::scaleToFill);
        productImageView_->setClipsToBounds(true);
        productImageView_->layer().setCornerRadius(5);
    }
    return productImageView_;
}

void BannerCell::setupUI() {
    contentView()->addSubview(containerView());
    containerView()->addSubview(productImageView());
    layout::make(containerView(), [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        // Top and bottom are flush; the sides are inset 10 width units, leaving a gap between
        // neighbouring banners.
        m.leading.equalToSuperview().offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(10));
    });
    layout::make(productImageView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
}

void BannerCell::bindDataProduct(const BannerData& with) {
    loadImage(*productImageView(), with.ImageUrl, getImage(ui::Image{}, "img_empty.png", &ui::Bundle::module()));
}

void BannerCell::prepareForReuse() {
    // The base reset runs first; the pending load for the old banner is then cancelled.
    ui::CollectionViewCell::prepareForReuse();
    cancelImageLoad(*productImageView());
}

}  // namespace quelvo
