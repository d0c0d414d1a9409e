#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/CollectionViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

struct OrderHeaderData;
struct ProductCategory;

// A chip: a name in white with a white underline when it is the chosen one. The home page's
// category bar and the order list's status tabs both use it.
class CategoryCell : public ui::CollectionViewCell {
public:
    static constexpr ReusableName<CategoryCell> reusableName{"CategoryCell"};

    explicit CategoryCell(const ui::Rect& frame = {});
    explicit CategoryCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::View>& bottomLineView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();

    // The name (none clears it), underlined when selected (none counts as not selected).
    virtual void bindDataCategory(const ProductCategory& with);
    virtual void bindDataOrderHeader(const OrderHeaderData& with);
    // The given frame with the width of the content, rounded up to a whole point.
    ui::CollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const ui::CollectionViewLayoutAttributes& layoutAttributes) override;

private:
    void setupUI();
    void show(const std::optional<std::string>& name, const std::optional<bool>& isSelected);

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::View> bottomLineView_;
    std::shared_ptr<ui::StackView> contentStackView_;
};

}  // namespace quelvo
