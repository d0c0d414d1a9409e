#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductCategory.hpp"
#include "Quelvo/ViewControllers/Home/Views/CaptionStripView.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Coder;
}

namespace quelvo {

// The home page's band of category chips, "Phổ biến" first. The chosen category lives in the
// start-up cache: a tap selects it there, reports its ID and redraws the chips from the cache, so
// the underline moves.
class HeaderProductTypeView : public CaptionStripView {
public:
    explicit HeaderProductTypeView(const ui::Rect& frame = {});
    // Not supported: stops the process.
    explicit HeaderProductTypeView(const ui::Coder& coder);

    // Called on every tap with the tapped category's ID (-1 for "Phổ biến", none without an ID).
    std::function<void(std::optional<int64_t> categoryID)> didChangeCategory;

    // Shows the cache's categories, on a later turn of the main loop.
    virtual void reloadData();

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

protected:
    void build() override;

private:
    void configCollectionView();

    std::shared_ptr<DataProvider<ProductCategory>> categoryProvider_ = std::make_shared<DataProvider<ProductCategory>>();
    std::shared_ptr<CollectionViewDataSource<CategoryCell, ProductCategory>> categoryDataSource_;
};

}  // namespace quelvo
