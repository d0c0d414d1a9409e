#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// The option row of the product detail: "Loại" beside a band of chips, one per option group, each
// showing its group's chosen value. A chip tap reports its group; the row never opens anything.
// The band is one line high: chips that wrap to a second line stay out of view.
class ProductTypeView : public BuiltWhenOwned<ui::View>, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit ProductTypeView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit ProductTypeView(const ui::Coder& coder);
    ~ProductTypeView() override;

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    // A chip was tapped: its group.
    std::function<void(std::optional<OptionGroups>)> didTap;

    // The groups the chips show; the chosen value stays.
    virtual void setup(const std::vector<OptionGroups>& with);
    // The value chosen last; every chip binds again with it.
    virtual void reloadOptionValue(const std::string& with);

    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void build() override;

private:
    void setupUI();
    void configCollectionView();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<DataProvider<OptionGroups>> optionGroupProvider_;
    std::shared_ptr<CollectionViewDataSource<ProductTypeCell, OptionGroups>> optionGroupDataSource_;
    std::optional<std::string> optionValue_;
};

}  // namespace quelvo
