#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"

#include <memory>

namespace quelvo {

// What the two search screens share: a white content view below the header holding one column of
// product rows, and a row that opens its product's detail on the navigation stack.
class ProductListViewController : public AppNavigationVC, public ui::CollectionViewDelegateFlowLayout {
public:
    ProductListViewController() = default;
    explicit ProductListViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    // Logs "Search Collection View Tapped" and pushes the product's detail.
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;

protected:
    // The content view below the header bar, the list filling it.
    void setupList();
    // The screen as the list's delegate, and the rows bound from productProvider.
    void configList();

    std::shared_ptr<DataProvider<ProductData>> productProvider = std::make_shared<DataProvider<ProductData>>();
    std::shared_ptr<CollectionViewDataSource<ProductCell, ProductData>> productDataSource;

private:
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::CollectionView> collectionView_;
};

}  // namespace quelvo
