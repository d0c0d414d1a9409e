#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// The home page's best sellers: the underlined title "Sản phẩm bán chạy" and "Xem thêm" above
// the products' tiles, each with its medal by position. It reports "Xem thêm" and a tapped tile;
// the owner decides what to open. The tiles never scroll.
class TopSaleView : public BuiltWhenOwned<ui::View>, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit TopSaleView(const ui::Rect& frame = {});
    // Not supported: stops the process.
    explicit TopSaleView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Button>& moreButton();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    std::function<void()> didTapMore;
    // Called with the tapped product (never none).
    std::function<void(const std::optional<ProductData>& product)> didSelectProduct;

    // Replaces the products on a later turn of the main loop (the last fill wins); the order
    // decides the medals.
    virtual void setup(std::vector<ProductData> with);

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    // Keeps the tiles where the layout put them.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void configCollectionView();
    void didTapMoreButton();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Button> moreButton_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<DataProvider<ProductData>> productProvider_ = std::make_shared<DataProvider<ProductData>>();
    std::shared_ptr<CollectionViewDataSource<TopSaleCell, ProductData>> productDataSource_;
};

}  // namespace quelvo
