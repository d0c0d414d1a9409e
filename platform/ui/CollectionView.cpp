/*
 * Lays out a collection view's cells and supplementary views from its layout object and data
 * source. Setters and reloadData only mark counts and cells stale; the next layoutSubviews sends
 * every shown view back to its queue, reloads the item counts, prepares the layout and asks the
 * data source for each element in the visible rect. Self-sizing cells are measured as they appear,
 * and the pass repeats while a measured size changes the layout, up to maxSizingRounds. Item
 * counts are also loaded lazily by the first count query after a reload, and at most one item is
 * selected at a time.
 */
#include "platform/ui/CollectionView.hpp"

#include <algorithm>
#include <set>

namespace ui {

namespace {
// Rounds of measuring self-sizing cells in one layout pass before settling for what is known.
constexpr int maxSizingRounds = 8;
}  // namespace

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    layout_ = std::move(layout);
    // A new layout starts from fresh counts and freshly fetched cells.
    reloadData();
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
    delegate_ = delegate;
    // The delegate is passed on to ScrollView too, so one object also serves as the scroll
    // delegate; the reload makes every cell appear again, so the new delegate hears willDisplay
    // for each visible one.
    ScrollView::setDelegate(delegate);
    reloadData();
}

void CollectionView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    // Turning selection off also clears the current selection and unmarks its cell.
    if (!allows && selectedItem_) deselectItem(*selectedItem_);
}

void CollectionView::registerCell(const std::string& identifier,
                                  std::function<std::shared_ptr<CollectionViewCell>()> factory) {
    // Cells use the queue inside visible_; supplementary views get one queue per kind, made on its
    // first registration.
    visible_.queue().registerFactory(identifier, std::move(factory));
}

void CollectionView::registerSupplementaryView(const std::string& kind, const std::string& identifier,
                                               std::function<std::shared_ptr<CollectionReusableView>()> factory) {
    supplementaries_[kind].registerFactory(identifier, std::move(factory));
}

void CollectionView::registerNib(const Nib& nib, const std::string& identifier) {
    // Views this factory makes are loaded from the nib by the identifier.
    registerCell(identifier, [nib, identifier] { return fromNib<CollectionViewCell>(nib, identifier); });
}

void CollectionView::registerNib(const Nib& nib, const std::string& kind, const std::string& identifier) {
    registerSupplementaryView(kind, identifier,
                              [nib, identifier] { return fromNib<CollectionReusableView>(nib, identifier); });
}

// The index path is not consulted; the identifier alone picks the queue, and an unregistered one
// gives no cell and is reported through reuseFailure.
std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        const IndexPath&) {
    auto cell = visible_.queue().dequeue(identifier);
    if (!cell)
        reuseFailure("could not dequeue a view of kind: cell with identifier " + identifier +
                     " - must register a nib or a class for the identifier");
    return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                                         const std::string& identifier,
                                                                                         const IndexPath&) {
    std::shared_ptr<CollectionReusableView> view;
    // A kind with nothing registered has no queue and is reported like an unregistered identifier.
    if (auto queue = supplementaries_.find(kind); queue != supplementaries_.end()) view = queue->second.dequeue(identifier);
    if (!view)
        reuseFailure("could not dequeue a view of kind: " + kind + " with identifier " + identifier +
                     " - must register a nib or a class for the identifier");
    return view;
}

void CollectionView::reloadData() {
    // Nothing is asked of the data source here: counts load on the next count query or layout, and
    // cellsStale_ makes the next layoutSubviews fetch every cell anew.
    needsReload_ = true;
    cellsStale_ = true;
    if (layout_) layout_->invalidateLayout();
    setNeedsLayout();
}

void CollectionView::loadCounts() {
    needsReload_ = false;
    itemCounts_.clear();
    auto source = dataSource_.lock();
    if (!source) return;
    // Negative counts clamp to zero: -2 sections gives none, and a section reporting -1 items
    // holds 0; with no data source there are no sections.
    int sections = std::max(0, source->numberOfSections(*this));
    for (int s = 0; s < sections; ++s) itemCounts_.push_back(std::max(0, source->numberOfItemsInSection(*this, s)));
}

int CollectionView::numberOfSections() const {
    // The cast lets const count queries refresh the lazily cached counts.
    if (needsReload_) const_cast<CollectionView*>(this)->loadCounts();
    return int(itemCounts_.size());
}

int CollectionView::numberOfItems(int section) const {
    if (needsReload_) const_cast<CollectionView*>(this)->loadCounts();
    // A section out of range, such as 5 of 3, holds 0 items rather than failing.
    return section >= 0 && section < int(itemCounts_.size()) ? itemCounts_[section] : 0;
}

void CollectionView::setBounds(const Rect& bounds) {
    // A new size changes where the lines wrap; a new offset only what is in view.
    if (bounds.size != this->bounds().size && layout_) layout_->invalidateLayout();
    ScrollView::setBounds(bounds);
}

void CollectionView::prepareLayout() {
    if (!layout_) return;
    if (needsReload_) loadCounts();
    // The layout is prepared again only when it is invalid or the bounds size differs from the
    // last prepare; a scroll alone reuses it, while the content size is refreshed on every call.
    if (!layout_->isValid() || preparedSize_ != bounds().size) {
        preparedSize_ = bounds().size;
        layout_->prepare(*this);
    }
    setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::recycleSupplementary(const SupplementaryKey& key) {
    auto found = visibleSupplementaries_.find(key);
    if (found == visibleSupplementaries_.end()) return;
    auto view = found->second;
    visibleSupplementaries_.erase(found);
    view->removeFromSuperview();
    // The view goes back under its own reuse identifier; if its kind has no queue it is simply
    // dropped.
    if (auto queue = supplementaries_.find(key.first); queue != supplementaries_.end())
        queue->second.enqueue(view->reuseIdentifier(), view);
}

void CollectionView::layoutSubviews() {
    if (cellsStale_) {
        cellsStale_ = false;
        // Every item is asked for anew: the old views go back to their queues first.
        visible_.recycleAll();
        // Keys are copied first because recycleSupplementary erases from the map being walked.
        std::vector<SupplementaryKey> shownViews;
        for (auto& [key, view] : visibleSupplementaries_) shownViews.push_back(key);
        for (auto& key : shownViews) recycleSupplementary(key);
        loadCounts();
        // Counts are reloaded before the layout is invalidated so its next prepare sees the new
        // data.
        if (layout_) layout_->invalidateLayout();
        // A selection whose item is gone after the reload is dropped: item 4 when its section now
        // holds 3, or any item of a section that no longer exists.
        if (selectedItem_ && numberOfItems(selectedItem_->section()) <= selectedItem_->item()) selectedItem_.reset();
    }
    if (!layout_) return;
    auto source = dataSource_.lock();

    std::vector<CollectionViewLayoutAttributes> elements;
    std::vector<IndexPath> appearing;
    // Each round prepares the layout, takes the elements in the visible rect and keeps only the
    // shown cells still wanted. With self-sizing cells, a size change is assumed to move later
    // elements, so the round repeats against the re-prepared layout; after the last round the
    // elements last fetched are used as they are.
    for (int round = 0; round < maxSizingRounds; ++round) {
        prepareLayout();
        elements = layout_->layoutAttributesForElements(bounds());
        std::set<IndexPath> wanted;
        for (auto& element : elements)
            if (element.isCell()) wanted.insert(element.indexPath);
        visible_.keepOnly(wanted, appearing);

        bool resized = false;
        for (auto& element : elements) {
            // A cell already shown is skipped, so each cell is fetched and measured only in the
            // round where it first appears.
            if (!element.isCell() || visible_.contains(element.indexPath)) continue;
            auto cell = source ? source->cellForItemAt(*this, element.indexPath) : nullptr;
            if (!cell)
                reuseFailure("collection view data source returned no cell for item " +
                             std::to_string(element.indexPath.item()) + " in section " +
                             std::to_string(element.indexPath.section()));
            visible_.add(element.indexPath, cell, appearing);
            if (layout_->usesSelfSizingCells()) {
                cell->setFrame(element.frame);
                auto preferred = cell->preferredLayoutAttributesFitting(element);
                // The call comes before `|| resized` so that every new cell's size reaches the
                // layout, not just those up to the first change.
                resized = layout_->preferredSizeDidChange(element.indexPath, preferred.frame.size) || resized;
            }
        }
        if (!resized) break;
    }

    // Frames come from the last round's elements; a cell not yet in the view is inserted at index
    // 0, below views added after it.
    for (auto& element : elements) {
        if (!element.isCell()) continue;
        auto cell = visible_.cell(element.indexPath);
        cell->setFrame(element.frame);
        if (cell->superview().get() != this) insertSubview(cell, 0);
    }

    std::set<SupplementaryKey> wantedViews;
    for (auto& element : elements)
        if (!element.isCell()) wantedViews.insert({element.representedElementKind, element.indexPath});
    // Supplementary views no longer in the rect go back to their queues before missing ones are
    // fetched, so they can be handed out again in this same pass.
    std::vector<SupplementaryKey> leavingViews;
    for (auto& [key, view] : visibleSupplementaries_)
        if (!wantedViews.contains(key)) leavingViews.push_back(key);
    for (auto& key : leavingViews) recycleSupplementary(key);
    for (auto& element : elements) {
        if (element.isCell()) continue;
        SupplementaryKey key{element.representedElementKind, element.indexPath};
        auto found = visibleSupplementaries_.find(key);
        if (found == visibleSupplementaries_.end()) {
            auto view = source ? source->viewForSupplementaryElementOfKind(*this, key.first, key.second) : nullptr;
            // A missing supplementary view is skipped without failure and asked for again on the
            // next layout.
            if (!view) continue;
            found = visibleSupplementaries_.emplace(key, view).first;
            addSubview(view);
        }
        found->second->setFrame(element.frame);
    }

    auto delegate = delegate_.lock();
    // Only cells that appeared in this pass are announced with the current selection, and the
    // delegate hears willDisplay for them.
    visible_.announce(appearing, selectedItem_, [&](CollectionViewCell& cell, const IndexPath& indexPath) {
        if (delegate) delegate->willDisplay(*this, cell, indexPath);
    });
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& indexPath) const {
    return visible_.cell(indexPath);
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const { return visible_.cells(); }

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const { return visible_.indexPaths(); }

std::optional<IndexPath> CollectionView::indexPath(const CollectionViewCell& cell) const {
    return visible_.indexPath(cell);
}

std::optional<IndexPath> CollectionView::indexPathForItem(Point point) {
    if (!layout_) return std::nullopt;
    prepareLayout();
    // A near-zero rect at the point asks the layout only for elements there; the containment check
    // then picks the cell actually under it.
    for (auto& element : layout_->layoutAttributesForElements({point.x, point.y, 1e-9, 1e-9}))
        if (element.isCell() && element.frame.contains(point)) return element.indexPath;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath& indexPath) {
    if (!layout_) return std::nullopt;
    prepareLayout();
    return layout_->layoutAttributesForItem(indexPath);
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryView(const std::string& kind,
                                                                          const IndexPath& indexPath) const {
    auto found = visibleSupplementaries_.find({kind, indexPath});
    return found == visibleSupplementaries_.end() ? nullptr : found->second;
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    if (!selectedItem_) return {};
    return {*selectedItem_};
}

void CollectionView::selectItem(const std::optional<IndexPath>& indexPath, bool animated) {
    // The old selection is cleared first, so a refused, empty or out-of-range path still leaves
    // nothing selected, while selecting the same path keeps it.
    if (selectedItem_ && selectedItem_ != indexPath) deselectItem(*selectedItem_, animated);
    if (!indexPath || !allowsSelection_) return;
    // This range check may load the counts; an item not on screen is recorded without touching any
    // cell.
    if (indexPath->item() < 0 || indexPath->item() >= numberOfItems(indexPath->section())) return;
    selectedItem_ = indexPath;
    if (auto cell = cellForItem(*indexPath)) cell->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& indexPath, bool animated) {
    // A path other than the selected one changes nothing.
    if (selectedItem_ != indexPath) return;
    selectedItem_.reset();
    if (auto cell = cellForItem(indexPath)) cell->setSelected(false);
}

bool CollectionView::handleTap(Point point) {
    if (!allowsSelection_) return false;
    auto indexPath = indexPathForItem(point);
    if (!indexPath) return false;
    // Holds the view alive while selection and the delegate call run, in case they drop its last
    // owner.
    auto keepAlive = shared_from_this();
    selectItem(indexPath);
    // The delegate is told on every tap of an item, even one already selected.
    if (auto delegate = delegate_.lock()) delegate->didSelectItemAt(*this, *indexPath);
    return true;
}

}  // namespace ui
