#pragma once

#include "platform/ui/Geometry.hpp"
#include "platform/ui/IndexPath.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class CollectionView;

// Where one element of a collection goes: a cell (no kind) or a supplementary view of a kind.
struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    Rect frame;
    std::string representedElementKind;

    Size size() const { return frame.size; }
    bool isCell() const { return representedElementKind.empty(); }
};

// Places a collection view's elements. The collection view prepares it after a reload or an
// invalidation, then asks it for what lies in the visible rect.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    virtual void prepare(CollectionView& collectionView) = 0;
    virtual Size collectionViewContentSize() const = 0;
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const = 0;

    // Cells measure themselves when this is true; each measured size is handed back through
    // preferredSizeDidChange, which says whether the layout must be prepared again.
    virtual bool usesSelfSizingCells() const { return false; }
    virtual bool preferredSizeDidChange(const IndexPath& indexPath, Size size) { return false; }

    void invalidateLayout() { valid_ = false; }
    bool isValid() const { return valid_; }

protected:
    void markValid() { valid_ = true; }

private:
    bool valid_ = false;
};

}  // namespace ui
