/*
 * A shared base for sideways-scrolling caption bands: a background picture with a horizontal
 * collection view in front, each created lazily after buildIfNeeded. Subclasses call setupUI from
 * their build, fill the collection, and size items with captionSize, which measures text through
 * the shared text metrics. Vertical movement is undone on every scroll.
 */
#include "Quelvo/ViewControllers/Home/Views/CaptionStripView.hpp"

#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/TextMetrics.hpp"

namespace quelvo {

CaptionStripView::CaptionStripView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

const std::shared_ptr<ui::ImageView>& CaptionStripView::backgoundImageView() {
    buildIfNeeded();
    if (!backgoundImageView_) {
        // The bundled "bg_blue_color" picture, stretched to fill the band.
        backgoundImageView_ =
            std::make_shared<ui::ImageView>(getImage(ui::Image{}, "bg_blue_color", &ui::Bundle::module()));
        backgoundImageView_->setContentMode(ui::ContentMode::scaleToFill);
    }
    return backgoundImageView_;
}

const std::shared_ptr<ui::CollectionView>& CaptionStripView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->setScrollDirection(ui::CollectionViewScrollDirection::horizontal);
        // Leaves 10 points before the first chip and after the last.
        layout->setSectionInset({0, 10, 0, 10});
        collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
        collectionView_->setBackgroundColor(ui::Color::clear());
    }
    return collectionView_;
}

void CaptionStripView::setupUI() {
    addSubviews(*this, {backgoundImageView(), collectionView()});
    // One constraint lambda serves both views. The collection is added second, so it sits in front
    // of the picture.
    auto fill = [](layout::Maker& m) { m.edges.equalToSuperview(); };
    layout::make(backgoundImageView(), fill);
    layout::make(collectionView(), fill);
}

ui::Rect CaptionStripView::estimatedFrame(const std::string& text, const ui::Font& font) const {
    // The 200-point width bound makes long text wrap rather than widen. Only the returned width is
    // used for a chip.
    return ui::TextMetrics::shared().boundingRect(text, {200, 1000}, font);
}

ui::Size CaptionStripView::captionSize(const std::optional<std::string>& caption) const {
    // Width comes from the text measured in the regular 14-point system font; height is always
    // heightRatio(50). A missing caption is measured as an empty string.
    return {estimatedFrame(caption.value_or(""), ui::Font::systemFont(14)).size.width, heightRatio(50)};
}

void CaptionStripView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // Keeps the horizontal offset and forces the vertical one back to 0.
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
