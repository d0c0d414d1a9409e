#pragma once

#include "platform/ui/CollectionReusableView.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/CollectionViewLayout.hpp"
#include "platform/ui/IndexPath.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/ReuseQueue.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/VisibleCells.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

class CollectionView;

// Answers what the collection shows.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView& collectionView) { return 1; }
    virtual int numberOfItemsInSection(CollectionView& collectionView, int section) = 0;
    // Usually a cell from dequeueReusableCell; a data source that gives none stops the process.
    virtual std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collectionView,
                                                              const IndexPath& indexPath) = 0;
    // A header or footer the layout gives room to; none leaves the room empty.
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(
        CollectionView& collectionView, const std::string& kind, const IndexPath& indexPath) { return nullptr; }
};

// News of the collection; every member is optional.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    // An item is about to come into view (also after reloadData for items still in view).
    virtual void willDisplay(CollectionView& collectionView, CollectionViewCell& cell, const IndexPath& indexPath) {}
    virtual void didSelectItemAt(CollectionView& collectionView, const IndexPath& indexPath) {}
};

// Items placed by a layout. Only the elements inside the visible rect exist as views; one leaving
// the view gives its view back for reuse under its identifier. Elements are laid out by
// layoutSubviews, so the cells of a reload or a scroll appear with the next layout pass.
class CollectionView : public ScrollView {
public:
    inline static const std::string elementKindSectionHeader = "CollectionElementKindSectionHeader";
    inline static const std::string elementKindSectionFooter = "CollectionElementKindSectionFooter";

    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    // Both held weakly. A delegate that is also a CollectionViewDelegateFlowLayout sizes a flow layout.
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);

    // ---- Cells and supplementary views. Views of a class are made as View(Rect) or View().
    template <typename Cell>
        requires std::is_base_of_v<CollectionViewCell, Cell>
    void registerClass(const std::string& identifier) {
        registerCell(identifier, [identifier] { return std::static_pointer_cast<CollectionViewCell>(make<Cell>(identifier)); });
    }
    template <typename V>
        requires std::is_base_of_v<CollectionReusableView, V>
    void registerClass(const std::string& kind, const std::string& identifier) {
        registerSupplementaryView(kind, identifier, [identifier] {
            return std::static_pointer_cast<CollectionReusableView>(make<V>(identifier));
        });
    }
    // Views made from the nib's first top-level view, which must be of the right class.
    void registerNib(const Nib& nib, const std::string& identifier);
    void registerNib(const Nib& nib, const std::string& kind, const std::string& identifier);
    // The common ground of class and nib registration.
    void registerCell(const std::string& identifier, std::function<std::shared_ptr<CollectionViewCell>()> factory);
    void registerSupplementaryView(const std::string& kind, const std::string& identifier,
                                   std::function<std::shared_ptr<CollectionReusableView>()> factory);
    // An identifier nobody registered (for that kind) stops the process.
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                             const std::string& identifier,
                                                                             const IndexPath& indexPath);

    void reloadData();
    int numberOfSections() const;
    int numberOfItems(int section) const;

    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPath(const CollectionViewCell& cell) const;
    // In content coordinates (prepares the layout when needed).
    std::optional<IndexPath> indexPathForItem(Point point);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);
    // The supplementary view of a kind for a section in view, or none.
    std::shared_ptr<CollectionReusableView> supplementaryView(const std::string& kind, const IndexPath& indexPath) const;

    // ---- Selection: one item at a time; it stays selected until another is selected or it is
    // deselected. Selection in code tells the delegate nothing.
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    void selectItem(const std::optional<IndexPath>& indexPath, bool animated = false);
    void deselectItem(const IndexPath& indexPath, bool animated = false);

    // A tap on an item selects it and tells the delegate (a control inside the item takes its own taps).
    bool handleTap(Point point) override;
    void layoutSubviews() override;
    void setBounds(const Rect& bounds) override;

private:
    template <typename V>
    static std::shared_ptr<V> make(const std::string& identifier) {
        std::shared_ptr<V> view;
        if constexpr (std::is_constructible_v<V, Rect>)
            view = std::make_shared<V>(Rect{});
        else
            view = std::make_shared<V>();
        view->reuseIdentifier_ = identifier;
        return view;
    }
    template <typename V>
    static std::shared_ptr<V> fromNib(const Nib& nib, const std::string& identifier) {
        auto views = nib.instantiate();
        auto view = views.empty() ? nullptr : std::dynamic_pointer_cast<V>(views.front());
        if (!view)
            reuseFailure("invalid nib registered for identifier (" + identifier +
                         ") - nib must contain one top level object of the registered kind");
        view->reuseIdentifier_ = identifier;
        return view;
    }
    using SupplementaryKey = std::pair<std::string, IndexPath>;

    void loadCounts();
    void prepareLayout();
    void recycleSupplementary(const SupplementaryKey& key);

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    bool allowsSelection_ = true;

    VisibleCells<CollectionViewCell> visible_;
    std::map<std::string, ReuseQueue<CollectionReusableView>> supplementaries_;
    // Counts are to be asked again; the views in view are to be asked again.
    bool needsReload_ = true;
    bool cellsStale_ = true;
    std::vector<int> itemCounts_;
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> visibleSupplementaries_;
    std::optional<IndexPath> selectedItem_;
    Size preparedSize_;
};

}  // namespace ui
