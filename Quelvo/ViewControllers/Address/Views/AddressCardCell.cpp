/*
 * Builds the card that the address rows share. The container and the column are made on first
 * access. placeCard puts only the container into the row's content view and leaves the column for
 * the subclassing row to place.
 */
#include "Quelvo/ViewControllers/Address/Views/AddressCardCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

const std::shared_ptr<ui::View>& AddressCardCell::viewContainer() {
    if (!viewContainer_) {
        viewContainer_ = std::make_shared<ui::View>();
        // A 10-point radius with a half-point border in the brand colour draws the outline.
        viewContainer_->layer().setCornerRadius(10);
        viewContainer_->layer().setBorderWidth(0.5);
        viewContainer_->layer().setBorderColor(Colors::mainColor());
    }
    return viewContainer_;
}

const std::shared_ptr<ui::StackView>& AddressCardCell::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::fill);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(heightRatio(10));
    }
    return contentStackView_;
}

void AddressCardCell::placeCard() {
    contentView()->addSubview(viewContainer());
    // The side margins scale with the screen height, as the design has them.
    layout::make(viewContainer(), [](layout::Maker& m) {
        // The top and bottom margins scale with the screen height in the same way as the sides.
        m.top.bottom.equalToSuperview().inset(heightRatio(10));
        m.leading.trailing.equalToSuperview().inset(heightRatio(15));
    });
}

}  // namespace quelvo
