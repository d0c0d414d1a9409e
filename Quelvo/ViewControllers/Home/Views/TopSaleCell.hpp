#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/CollectionViewCell.hpp"

#include <memory>

namespace ui {
class Coder;
class ImageView;
}  // namespace ui

namespace quelvo {

struct ProductData;

// A best seller's tile: the product's picture in a thin rounded frame with its medal in the lower
// right corner. No name, no price.
class TopSaleCell : public ui::CollectionViewCell {
public:
    static constexpr ReusableName<TopSaleCell> reusableName{"TopSaleCell"};

    explicit TopSaleCell(const ui::Rect& frame = {});
    explicit TopSaleCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& containerView();
    // The medal.
    virtual const std::shared_ptr<ui::ImageView>& iconClass();
    virtual const std::shared_ptr<ui::ImageView>& productImageView();

    // The picture (the placeholder until it arrives, or for good when the product has none) and
    // the medal of position `status`: gold for 0, silver for 1, bronze for any other.
    virtual void bindDataProduct(const ProductData& with, int status);
    // Empties the picture and the medal; a download still on its way is not shown.
    void prepareForReuse() override;

private:
    void setupUI();

    std::shared_ptr<ui::View> containerView_;
    std::shared_ptr<ui::ImageView> iconClass_;
    std::shared_ptr<ui::ImageView> productImageView_;
};

}  // namespace quelvo
