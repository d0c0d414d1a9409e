#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductCategory.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/Font.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class ImageView;
}  // namespace ui

namespace quelvo {

// The home page's band of category chips over a blue picture, "Phổ biến" first. The chosen
// category lives in the start-up cache: a tap selects it there, reports its ID and redraws the
// chips from the cache, so the underline moves. The band scrolls sideways only.
class HeaderProductTypeView : public BuiltWhenOwned<ui::View>, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit HeaderProductTypeView(const ui::Rect& frame = {});
    // Not supported: stops the process.
    explicit HeaderProductTypeView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& backgoundImageView();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    // Called on every tap with the tapped category's ID (-1 for "Phổ biến", none without an ID).
    std::function<void(std::optional<int64_t> categoryID)> didChangeCategory;

    // Shows the cache's categories, on a later turn of the main loop.
    virtual void reloadData();
    // The space the text takes in the font, at most 200 points wide.
    virtual ui::Rect estimatedFrame(const std::string& text, const ui::Font& font) const;

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    // Keeps the band from moving vertically.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void build() override;

private:
    void setupUI();
    void configCollectionView();

    std::shared_ptr<ui::ImageView> backgoundImageView_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<DataProvider<ProductCategory>> categoryProvider_ = std::make_shared<DataProvider<ProductCategory>>();
    std::shared_ptr<CollectionViewDataSource<CategoryCell, ProductCategory>> categoryDataSource_;
};

}  // namespace quelvo
