#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/CollectionViewCell.hpp"

#include <memory>

namespace ui {
class Coder;
class ImageView;
}  // namespace ui

namespace quelvo {

struct BannerData;

// One banner of the carousel: its picture in a thin rounded frame, inset from the item's sides.
class BannerCell : public ui::CollectionViewCell {
public:
    static constexpr ReusableName<BannerCell> reusableName{"BannerCell"};

    explicit BannerCell(const ui::Rect& frame = {});
    explicit BannerCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& containerView();
    virtual const std::shared_ptr<ui::ImageView>& productImageView();

    // Starts loading the banner's picture (the placeholder until it arrives); a banner without one
    // shows the placeholder.
    virtual void bindDataProduct(const BannerData& with);
    // Empties the picture (not back to the placeholder); a download still on its way is not shown.
    void prepareForReuse() override;

private:
    void setupUI();

    std::shared_ptr<ui::View> containerView_;
    std::shared_ptr<ui::ImageView> productImageView_;
};

}  // namespace quelvo
