#pragma once

#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewLayout.hpp"

#include <map>
#include <optional>

namespace ui {

// Sizes and spacings per section and item for a flow layout; every member is optional, and none
// means the layout's own setting.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
    virtual std::optional<Size> sizeForItemAt(CollectionView& collectionView, CollectionViewLayout& layout,
                                              const IndexPath& indexPath) { return {}; }
    virtual std::optional<EdgeInsets> insetForSectionAt(CollectionView& collectionView, CollectionViewLayout& layout,
                                                        int section) { return {}; }
    virtual std::optional<double> minimumLineSpacingForSectionAt(CollectionView& collectionView,
                                                                 CollectionViewLayout& layout, int section) { return {}; }
    virtual std::optional<double> minimumInteritemSpacingForSectionAt(CollectionView& collectionView,
                                                                      CollectionViewLayout& layout, int section) { return {}; }
    virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView& collectionView,
                                                                CollectionViewLayout& layout, int section) { return {}; }
    virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView& collectionView,
                                                                CollectionViewLayout& layout, int section) { return {}; }
};

enum class CollectionViewScrollDirection : int { vertical = 0, horizontal = 1 };

// Items in lines: a vertical layout fills rows across the width and wraps to the next row; a
// horizontal one fills columns down the height and goes on to the right. Each section has its
// header, insets, lines and footer. Lines with several items spread them across the line; a lone
// item is centred; items are centred across the line.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    // An estimated item size of automaticSize, or any non-zero one, makes cells size themselves.
    static constexpr Size automaticSize{-1, -1};

    CollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(CollectionViewScrollDirection direction);
    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size);
    Size estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(Size size);
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& insets);
    Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size);
    Size footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(Size size);

    void prepare(CollectionView& collectionView) override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                       const IndexPath& indexPath) const;

    bool usesSelfSizingCells() const override { return estimatedItemSize_ != Size{}; }
    bool preferredSizeDidChange(const IndexPath& indexPath, Size size) override;

private:
    CollectionViewScrollDirection scrollDirection_ = CollectionViewScrollDirection::vertical;
    Size itemSize_{50, 50};
    Size estimatedItemSize_;
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    Size headerReferenceSize_;
    Size footerReferenceSize_;

    Size contentSize_;
    std::vector<CollectionViewLayoutAttributes> elements_;
    std::map<IndexPath, std::size_t> itemIndex_;
    std::map<IndexPath, Size> preferredSizes_;
};

}  // namespace ui
