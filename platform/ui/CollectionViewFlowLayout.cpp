/*
 * Computes a flow layout and caches it. prepare walks the sections in order and advances one
 * running position through each section's optional header, leading inset, lines of items, trailing
 * inset and optional footer. It stores every element's attributes in elements_ and maps each
 * item's index path to its slot in itemIndex_. The query methods only read that cache, so they
 * reflect the last prepare. Setters and changed preferred sizes call invalidateLayout so the next
 * prepare rebuilds; preferredSizes_ survives prepares and overrides estimates.
 */
#include "platform/ui/CollectionViewFlowLayout.hpp"

#include <algorithm>

namespace ui {

namespace {

// Lets one algorithm serve both directions: `along` is where items follow each other within a
// line, `across` is where lines follow each other.
struct Axes {
    bool vertical;
    double along(Size s) const { return vertical ? s.width : s.height; }
    double across(Size s) const { return vertical ? s.height : s.width; }
    // Maps along/across back to x/y. For example, horizontal rect(5, 20, 30, 40) gives {20, 5, 40,
    // 30}.
    Rect rect(double alongPos, double acrossPos, double alongLen, double acrossLen) const {
        return vertical ? Rect{alongPos, acrossPos, alongLen, acrossLen} : Rect{acrossPos, alongPos, acrossLen, alongLen};
    }
};

}  // namespace

// Each setter invalidates the layout, so the new value takes effect on the next prepare.
void CollectionViewFlowLayout::setScrollDirection(CollectionViewScrollDirection direction) {
    scrollDirection_ = direction;
    invalidateLayout();
}
void CollectionViewFlowLayout::setItemSize(Size size) {
    itemSize_ = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setEstimatedItemSize(Size size) {
    estimatedItemSize_ = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}
void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& insets) {
    sectionInset_ = insets;
    invalidateLayout();
}
void CollectionViewFlowLayout::setHeaderReferenceSize(Size size) {
    headerReferenceSize_ = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setFooterReferenceSize(Size size) {
    footerReferenceSize_ = size;
    invalidateLayout();
}

// The size is recorded even when it matches the item's current frame, but then nothing is
// invalidated and false is returned. True means a new prepare is needed.
bool CollectionViewFlowLayout::preferredSizeDidChange(const IndexPath& indexPath, Size size) {
    auto found = preferredSizes_.find(indexPath);
    if (found != preferredSizes_.end() && found->second == size) return false;
    preferredSizes_[indexPath] = size;
    auto item = itemIndex_.find(indexPath);
    if (item != itemIndex_.end() && elements_[item->second].frame.size == size) return false;
    invalidateLayout();
    return true;
}

void CollectionViewFlowLayout::prepare(CollectionView& collectionView) {
    markValid();
    // Both are cleared together because itemIndex_ holds positions into elements_.
    elements_.clear();
    itemIndex_.clear();
    // Per-section values are asked for only when the delegate is a
    // CollectionViewDelegateFlowLayout; otherwise the layout's own settings apply.
    auto delegate = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(collectionView.delegate());
    const Axes axes{scrollDirection_ == CollectionViewScrollDirection::vertical};
    const Size bounds = collectionView.bounds().size;
    const double lineLength = axes.along(bounds);
    const bool selfSizing = usesSelfSizingCells();
    double position = 0;

    for (int s = 0; s < collectionView.numberOfSections(); ++s) {
        EdgeInsets inset = sectionInset_;
        double lineSpacing = minimumLineSpacing_, itemSpacing = minimumInteritemSpacing_;
        Size header = headerReferenceSize_, footer = footerReferenceSize_;
        if (delegate) {
            inset = delegate->insetForSectionAt(collectionView, *this, s).value_or(inset);
            lineSpacing = delegate->minimumLineSpacingForSectionAt(collectionView, *this, s).value_or(lineSpacing);
            itemSpacing = delegate->minimumInteritemSpacingForSectionAt(collectionView, *this, s).value_or(itemSpacing);
            header = delegate->referenceSizeForHeaderInSection(collectionView, *this, s).value_or(header);
            footer = delegate->referenceSizeForFooterInSection(collectionView, *this, s).value_or(footer);
        }
        // Top and bottom insets (vertical) separate sections along the scroll; left and right
        // bound each line. For a width of 320 with left and right insets of 10, available is 300.
        const double insetBefore = axes.vertical ? inset.top : inset.left;
        const double insetAfter = axes.vertical ? inset.bottom : inset.right;
        const double lineStart = axes.vertical ? inset.left : inset.top;
        const double available = lineLength - lineStart - (axes.vertical ? inset.right : inset.bottom);

        // A header with zero thickness gets no element. A header spans the whole line length and
        // uses item 0 of the section as its index path.
        if (axes.across(header) > 0) {
            elements_.push_back({IndexPath(0, s), axes.rect(0, position, lineLength, axes.across(header)),
                                 CollectionView::elementKindSectionHeader});
            position += axes.across(header);
        }
        position += insetBefore;

        std::vector<std::pair<IndexPath, Size>> line;
        double used = 0;
        bool firstLine = true;
        // Places the gathered items of one line, advances position by the line's thickness, and
        // resets line and used for the next line.
        auto flush = [&] {
            if (line.empty()) return;
            if (!firstLine) position += lineSpacing;
            firstLine = false;
            double thickness = 0, total = 0;
            for (auto& [indexPath, size] : line) {
                thickness = std::max(thickness, axes.across(size));
                total += axes.along(size);
            }
            // The leftover space is spread between items, never below the spacing. With available
            // 300, three items of 80 and spacing 10, the gap is max(10, 60/2) = 30, putting items
            // at 10, 120 and 230 when lineStart is 10.
            double gap = line.size() > 1 ? std::max(itemSpacing, (available - total) / double(line.size() - 1)) : 0;
            // A lone item is centred: an 80-wide item in 300 starts at lineStart + 110.
            double at = line.size() > 1 ? lineStart : lineStart + (available - total) / 2;
            for (auto& [indexPath, size] : line) {
                // Centres thinner items across the line's thickest item.
                double offset = (thickness - axes.across(size)) / 2;
                itemIndex_[indexPath] = elements_.size();
                elements_.push_back({indexPath, axes.rect(at, position + offset, axes.along(size), axes.across(size)), {}});
                at += axes.along(size) + gap;
            }
            position += thickness;
            line.clear();
            used = 0;
        };
        int items = collectionView.numberOfItems(s);
        for (int i = 0; i < items; ++i) {
            IndexPath indexPath(i, s);
            // Precedence: the estimate (when self-sizing with a concrete estimate) or itemSize,
            // then the delegate's size, then a preferred size reported by the cell.
            Size size = selfSizing && estimatedItemSize_ != automaticSize ? estimatedItemSize_ : itemSize_;
            if (delegate) size = delegate->sizeForItemAt(collectionView, *this, indexPath).value_or(size);
            if (selfSizing)
                if (auto preferred = preferredSizes_.find(indexPath); preferred != preferredSizes_.end())
                    size = preferred->second;
            double length = axes.along(size);
            // The first item of a line is always taken, even when longer than available. The 1e-9
            // tolerance keeps items that exactly fill the line from wrapping on rounding error.
            if (!line.empty() && used + itemSpacing + length > available + 1e-9) flush();
            used += (line.empty() ? 0 : itemSpacing) + length;
            line.emplace_back(indexPath, size);
        }
        flush();
        position += insetAfter;

        if (axes.across(footer) > 0) {
            elements_.push_back({IndexPath(0, s), axes.rect(0, position, lineLength, axes.across(footer)),
                                 CollectionView::elementKindSectionFooter});
            position += axes.across(footer);
        }
    }
    // The across extent of the content follows the bounds; only the scroll direction grows.
    contentSize_ = axes.vertical ? Size{bounds.width, position} : Size{position, bounds.height};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributes> found;
    for (auto& element : elements_)
        if (element.frame.intersects(rect)) found.push_back(element);
    return found;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    auto found = itemIndex_.find(indexPath);
    if (found == itemIndex_.end()) return std::nullopt;
    return elements_[found->second];
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const IndexPath& indexPath) const {
    // Returns the first element of that kind in that section; the item part of indexPath is
    // ignored.
    for (auto& element : elements_)
        if (element.representedElementKind == kind && element.indexPath.section() == indexPath.section()) return element;
    return std::nullopt;
}

}  // namespace ui
