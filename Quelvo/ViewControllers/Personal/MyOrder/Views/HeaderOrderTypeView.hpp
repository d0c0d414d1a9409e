#pragma once

#include "Quelvo/Commons/Constants.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/ViewControllers/Home/Views/CaptionStripView.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Coder;
}

namespace quelvo {

// The order list's five status tabs, "Đang xử lý" selected first. A tap selects the tapped tab,
// reports its row and moves the underline; the strip keeps no orders.
class HeaderOrderTypeView : public CaptionStripView {
public:
    explicit HeaderOrderTypeView(const ui::Rect& frame = {});
    // Not supported: stops the process.
    explicit HeaderOrderTypeView(const ui::Coder& coder);

    // Raised on every tap on a tab, the selected one included, with the tapped row (now selected).
    std::function<void(const std::optional<OrderHeaderData>& row)> didChange;

    // Back to the tabs as first built (the first selected), on a later turn of the main loop;
    // didChange is not raised.
    virtual void reloadData();

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

protected:
    void build() override;

private:
    void configCollectionView();
    // Selects the row at the index alone; an index outside the rows leaves none selected.
    void changeSelectData(int index);

    const std::vector<OrderHeaderData> data_ = Constants::Order::orderHeaderType();
    std::shared_ptr<DataProvider<OrderHeaderData>> orderProvider_ = std::make_shared<DataProvider<OrderHeaderData>>();
    std::shared_ptr<CollectionViewDataSource<CategoryCell, OrderHeaderData>> orderDataSource_;
};

}  // namespace quelvo
