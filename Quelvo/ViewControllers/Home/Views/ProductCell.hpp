#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/CollectionViewCell.hpp"

#include <functional>
#include <memory>

namespace ui {
class CollectionView;
class Coder;
class ImageView;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

struct ProductData;

// One product in a list (the home page, both search screens): a favourite heart (hidden), the
// thumbnail, the name on as many lines as it needs, and the price above a small cart icon, in a
// thin rounded frame. The list gives the cell its size and handles taps on it as a selection of
// the row; nothing in the cell takes a tap of its own.
class ProductCell : public ui::CollectionViewCell {
public:
    static constexpr ReusableName<ProductCell> reusableName{"ProductCell"};

    explicit ProductCell(const ui::Rect& frame = {});
    explicit ProductCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& containerView();
    virtual const std::shared_ptr<ui::ImageView>& iconFavorite();
    virtual const std::shared_ptr<ui::ImageView>& productImageView();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelPrice();
    virtual const std::shared_ptr<ui::ImageView>& iconAddToCart();

    // Set by every list, never called: the cart icon has no action of its own.
    std::function<void()> tapAddToCartAction;
    // Shows the heart; no list sets it.
    virtual bool isUsingFavorite() const { return isUsingFavorite_; }
    virtual void setUsingFavorite(bool using_);

    // The name, the price ("0đ" without one) and the thumbnail's picture: the placeholder until it
    // arrives, and for good when the product has no thumbnail.
    virtual void bindDataProduct(const ProductData& with);
    // The list every product list is: one column of rows, below a small top inset.
    static std::shared_ptr<ui::CollectionView> makeList(double bottomInset = 0);
    // The size the lists give each row: the design width by 85 design points.
    static ui::Size rowSize();
    // How the product lists fill a row: the product, and a cart action that does nothing.
    static void bindRow(ProductCell& cell, const ProductData& product, const ui::IndexPath& indexPath);
    // Empties the picture; a download still on its way for the earlier row is not shown.
    void prepareForReuse() override;
    // The size the list gives, as it is.
    ui::CollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const ui::CollectionViewLayoutAttributes& layoutAttributes) override;

private:
    void setupUI();

    std::shared_ptr<ui::View> containerView_;
    std::shared_ptr<ui::ImageView> iconFavorite_;
    std::shared_ptr<ui::ImageView> productImageView_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelPrice_;
    std::shared_ptr<ui::ImageView> iconAddToCart_;
    bool isUsingFavorite_ = false;
};

}  // namespace quelvo
