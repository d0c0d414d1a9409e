#pragma once

#include "platform/ui/CollectionReusableView.hpp"

#include <memory>

namespace ui {

// An item of a collection. Subclasses put their views in `contentView`, which fills the cell.
class CollectionViewCell : public CollectionReusableView {
public:
    explicit CollectionViewCell(const Rect& frame = {});

    const std::shared_ptr<View>& contentView() const;

    bool isSelected() const { return selected_; }
    // Subclasses restyle the cell here; they call this first.
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // Measures the content view, where the cell's constraints live.
    CollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const CollectionViewLayoutAttributes& layoutAttributes) override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    void attachContentView() const;

    std::shared_ptr<View> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
