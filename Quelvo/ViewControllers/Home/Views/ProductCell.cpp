/*
 * Builds and fills the product row that the product lists show. Each subview is created lazily by
 * its accessor on the first call, styled there and kept in a member, so setupUI and later bindings
 * always reach the same objects. Both constructors run setupUI at once, nesting the subviews in a
 * horizontal stack inside a bordered container. bindDataProduct writes the name, price and
 * thumbnail, and prepareForReuse stops a pending thumbnail load. The static makeList, rowSize and
 * bindRow give every list the same layout, row size and binding.
 */
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Every picture of the cell is looked up by name in the module's bundle through getImage.
std::shared_ptr<const ui::Image> moduleImage(const char* name) {
    return getImage(ui::Image{}, name, &ui::Bundle::module());
}

// Name and price share the colour, the bold weight and the 15-point size; only the line count
// differs, 0 for the name so it can wrap and 1 for the price.
std::shared_ptr<ui::Label> boldLabel(int numberOfLines) {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(Colors::authenticateColor());
    label->setNumberOfLines(numberOfLines);
    label->setFont(ui::Font::systemFont(15, ui::Font::Weight::bold));
    return label;
}

}  // namespace

// Both constructors build the whole tree at once; nothing in setupUI needs the cell to be held by
// a shared pointer first.
ProductCell::ProductCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) { setupUI(); }

ProductCell::ProductCell(const ui::Coder&) { setupUI(); }

// Created on the first call and returned from the member afterwards; the border, its colour and
// the rounded corners are set only here.
const std::shared_ptr<ui::View>& ProductCell::containerView() {
    if (!containerView_) {
        containerView_ = std::make_shared<ui::View>();
        containerView_->layer().setBorderWidth(0.5);
        containerView_->layer().setBorderColor(Colors::authenticateColor());
        containerView_->layer().setCornerRadius(5);
    }
    return containerView_;
}

// Starts hidden; in this file only setUsingFavorite shows it.
const std::shared_ptr<ui::ImageView>& ProductCell::iconFavorite() {
    if (!iconFavorite_) {
        iconFavorite_ = std::make_shared<ui::ImageView>(moduleImage("ic_love_red"));
        iconFavorite_->setHidden(true);
        iconFavorite_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconFavorite_;
}

const std::shared_ptr<ui::ImageView>& ProductCell::productImageView() {
    if (!productImageView_) {
        productImageView_ = std::make_shared<ui::ImageView>(moduleImage("img_empty"));
        productImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
        productImageView_->setClipsToBounds(true);
        productImageView_->layer().setCornerRadius(5);
    }
    return productImageView_;
}

const std::shared_ptr<ui::Label>& ProductCell::labelTitle() {
    if (!labelTitle_) labelTitle_ = boldLabel(0);
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& ProductCell::labelPrice() {
    if (!labelPrice_) labelPrice_ = boldLabel(1);
    return labelPrice_;
}

const std::shared_ptr<ui::ImageView>& ProductCell::iconAddToCart() {
    if (!iconAddToCart_) {
        iconAddToCart_ = std::make_shared<ui::ImageView>(moduleImage("ic_cart_order"));
        iconAddToCart_->setContentMode(ui::ContentMode::scaleAspectFit);
        iconAddToCart_->layer().setCornerRadius(5);
        iconAddToCart_->setBackgroundColor(Colors::customGaryColor());
        iconAddToCart_->setClipsToBounds(true);
    }
    return iconAddToCart_;
}

// The flag and the heart's visibility are always set together, so isUsingFavorite matches what is
// on screen.
void ProductCell::setUsingFavorite(bool using_) {
    isUsingFavorite_ = using_;
    iconFavorite()->setHidden(!using_);
}

void ProductCell::setupUI() {
    // The container is pinned to all four edges of the content view, so it takes whatever size the
    // list gives the cell.
    contentView()->addSubview(containerView());
    layout::make(containerView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });

    // With two items, equal spacing puts the price at the top of the column and the cart icon at
    // its bottom, both against the right edge.
    auto priceColumn = ui::StackView::make({labelPrice(), iconAddToCart()});
    priceColumn->setAxis(ui::Axis::vertical);
    priceColumn->setAlignment(ui::StackViewAlignment::trailing);
    priceColumn->setDistribution(ui::StackViewDistribution::equalSpacing);

    // Left to right: heart, picture, name, price column; top alignment keeps a short name level
    // with the picture's top edge.
    auto row = ui::StackView::make({iconFavorite(), productImageView(), labelTitle(), priceColumn});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::top);
    row->setDistribution(ui::StackViewDistribution::fill);
    row->setSpacing(5);
    containerView()->addSubview(row);
    layout::make(row, [](layout::Maker& m) {
        // Ten scaled points of inset at the top, left and right; the fixed height equals the
        // picture's, so the row's content is exactly as tall as the thumbnail.
        m.top.leading.equalToSuperview().offset(heightRatio(10));
        m.trailing.equalToSuperview().offset(-heightRatio(10));
        // The lists give rows 85 design points, less than the picture and both insets: the
        // bottom inset gives way, so the picture stays whole.
        m.bottom.equalToSuperview().offset(-heightRatio(10)).priority(layout::Priority::high);
        m.height.equalTo(widthRatio(75));
    });
    // The fixed parts leave the row wider than they are: the name takes the rest, so the price
    // column keeps to the right edge.
    layout::make(labelTitle(), [](layout::Maker& m) { m.width.equalTo(widthRatio(150)).priority(layout::Priority::high); });
    setConstraintWidthAndHeight(*priceColumn, heightRatio(95), widthRatio(55));
    setConstraintWidthAndHeight(*iconFavorite(), heightRatio(20), heightRatio(20));
    setConstraintWidthAndHeight(*productImageView(), widthRatio(75), widthRatio(75));
    setConstraintWidthAndHeight(*iconAddToCart(), heightRatio(25), heightRatio(25));
}

void ProductCell::bindDataProduct(const ProductData& with) {
    labelTitle()->setText(with.Name);
    // A product without a price shows the formatted value of 0.
    labelPrice()->setText(formatMoney(with.Price.value_or(0)));
    // The placeholder passed here is what shows while the thumbnail is missing or not yet loaded.
    loadImage(*productImageView(), with.Thumbnail, moduleImage("img_empty.png"));
}

// Each product list gets a new layout and list from here, so the top inset of 10 scaled points and
// the estimated row size stay alike everywhere; bottomInset lets a screen keep room under the last
// row.
std::shared_ptr<ui::CollectionView> ProductCell::makeList(double bottomInset) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setSectionInset({heightRatio(10), 0, bottomInset, 0});
    layout->setEstimatedItemSize({widthRatio(375), heightRatio(85)});
    auto list = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    list->setBackgroundColor(ui::Color::clear());
    return list;
}

ui::Size ProductCell::rowSize() { return {widthRatio(375), widthRatio(85)}; }

// The index path is not used: every row binds the same way whatever its position.
void ProductCell::bindRow(ProductCell& cell, const ProductData& product, const ui::IndexPath&) {
    cell.bindDataProduct(product);
    cell.tapAddToCartAction = [] {};
}

void ProductCell::prepareForReuse() {
    // The base reset runs first, then the former product's pending download is cancelled so it
    // cannot land in the reused row.
    ui::CollectionViewCell::prepareForReuse();
    cancelImageLoad(*productImageView());
}

// Because makeList sets an estimated item size, the flow layout consults this method; handing back
// the given attributes keeps the row at the size the list chose instead of one measured from the
// constraints.
ui::CollectionViewLayoutAttributes ProductCell::preferredLayoutAttributesFitting(
    const ui::CollectionViewLayoutAttributes& layoutAttributes) {
    return layoutAttributes;
}

}  // namespace quelvo
