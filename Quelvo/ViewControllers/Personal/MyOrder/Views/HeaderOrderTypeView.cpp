/*
 * Runs the status tab strip, a collection view fed from a provider that holds a copy of the
 * constant tab list. A tap marks only the tapped row selected in the provider's rows, reports that
 * row and redraws. reloadData copies the constant list back into the provider, which drops any
 * selection made by taps.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/HeaderOrderTypeView.hpp"

#include "Quelvo/Commons/Fatal.hpp"
#include "platform/dispatch/MainLoop.hpp"

namespace quelvo {

HeaderOrderTypeView::HeaderOrderTypeView(const ui::Rect& frame) : CaptionStripView(frame) {}

HeaderOrderTypeView::HeaderOrderTypeView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

void HeaderOrderTypeView::build() {
    setupUI();
    configCollectionView();
}

void HeaderOrderTypeView::configCollectionView() {
    auto& strip = *collectionView();
    // Requires the strip's layout to be a flow layout, because static_cast does not check it.
    static_cast<ui::CollectionViewFlowLayout&>(*strip.collectionViewLayout()).setMinimumInteritemSpacing(15);
    strip.setShowsVerticalScrollIndicator(false);
    strip.setShowsHorizontalScrollIndicator(false);
    orderProvider_->setData(data_);
    // The delegate pointer shares ownership with whoever owns this view, so this needs the view to
    // be held by a shared_ptr already.
    orderDataSource_ = attachDataSource<CategoryCell, OrderHeaderData>(
        strip, std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), orderProvider_, weak_from_this(),
        [](CategoryCell& cell, const OrderHeaderData& row, const ui::IndexPath&) { cell.bindDataOrderHeader(row); });
}

void HeaderOrderTypeView::reloadData() {
    auto self = std::static_pointer_cast<HeaderOrderTypeView>(shared_from_this());
    // The block holds a strong reference, which keeps the view alive until the block runs.
    dispatch::main().async([self] {
        self->orderProvider_->setData(self->data_);
        self->collectionView()->reloadData();
    });
}

std::optional<ui::Size> HeaderOrderTypeView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                           const ui::IndexPath& indexPath) {
    return captionSize(orderProvider_->item(indexPath).Name);
}

void HeaderOrderTypeView::changeSelectData(int index) {
    auto& rows = orderProvider_->data();
    for (size_t i = 0; i < rows.size(); ++i) rows[i].isSelected = static_cast<int>(i) == index;
}

void HeaderOrderTypeView::didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    changeSelectData(indexPath.item());
    if (auto changed = didChange) changed(orderProvider_->item(indexPath));
    // Redraws so every tab shows its new selected state.
    collectionView.reloadData();
}

}  // namespace quelvo
