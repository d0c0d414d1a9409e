#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataSource.hpp"
#include "Quelvo/Extensions/Reusable/Views/CollectionView+Reusable.hpp"
#include "platform/ui/CollectionView.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace quelvo {

// Answers a collection's questions from a provider: each cell is dequeued by its type, then
// handed with its item to `configureCell`. The collection holds its data source weakly: the owner
// keeps it.
template <typename Cell, typename T>
    requires std::derived_from<Cell, ui::CollectionViewCell> && Reusable<Cell>
class CollectionViewDataSource : public DataSource<T>, public ui::CollectionViewDataSource {
public:
    explicit CollectionViewDataSource(std::shared_ptr<DataProvider<T>> dataProvider)
        : DataSource<T>(std::move(dataProvider)) {}

    // Binds an item to its cell; unset leaves the cell as it comes from the collection.
    std::function<void(const std::shared_ptr<Cell>& cell, const T& item, const ui::IndexPath& indexPath)>
        configureCell;

    int numberOfSections(ui::CollectionView& collectionView) override {
        return this->dataProvider()->numberOfSections();
    }
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override {
        return this->dataProvider()->numberOfRows(section);
    }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView& collectionView,
                                                          const ui::IndexPath& indexPath) override {
        auto cell = dequeueReusableCell<Cell>(collectionView, indexPath);
        const T item = this->dataProvider()->item(indexPath);
        if (auto configure = configureCell) configure(cell, item, indexPath);
        return cell;
    }
};

// The usual wiring of a list: its delegate, vertical bounce, Cell registered, and a data source over
// the provider that binds each item with `bind` while `owner` exists, set and loaded. The caller
// keeps the data source (the collection holds it weakly).
template <typename Cell, typename T>
std::shared_ptr<CollectionViewDataSource<Cell, T>> attachDataSource(
    ui::CollectionView& collectionView, const std::shared_ptr<ui::CollectionViewDelegate>& delegate,
    std::shared_ptr<DataProvider<T>> provider, std::weak_ptr<const void> owner,
    std::function<void(Cell& cell, const T& item, const ui::IndexPath& indexPath)> bind) {
    collectionView.setDelegate(delegate);
    collectionView.setAlwaysBounceVertical(true);
    register_<Cell>(collectionView);
    auto dataSource = std::make_shared<CollectionViewDataSource<Cell, T>>(std::move(provider));
    dataSource->configureCell = [owner = std::move(owner), bind = std::move(bind)](
                                    const std::shared_ptr<Cell>& cell, const T& item, const ui::IndexPath& indexPath) {
        if (!owner.expired()) bind(*cell, item, indexPath);
    };
    collectionView.setDataSource(dataSource);
    collectionView.reloadData();
    return dataSource;
}

}  // namespace quelvo
