#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataSource.hpp"
#include "Quelvo/Extensions/Reusable/Views/TableView+Reusable.hpp"
#include "platform/ui/TableView.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace quelvo {

// Answers a table's questions from a provider: each cell is dequeued by its type, then handed
// with its item to `configureCell`. The table holds its data source weakly: the owner keeps it.
template <typename Cell, typename T>
    requires std::derived_from<Cell, ui::TableViewCell> && Reusable<Cell>
class TableViewDataSource : public DataSource<T>, public ui::TableViewDataSource {
public:
    explicit TableViewDataSource(std::shared_ptr<DataProvider<T>> dataProvider)
        : DataSource<T>(std::move(dataProvider)) {}

    // Binds an item to its cell; unset leaves the cell as it comes from the table.
    std::function<void(const std::shared_ptr<Cell>& cell, const T& item, const ui::IndexPath& indexPath)>
        configureCell;

    int numberOfSections(ui::TableView& tableView) override { return this->dataProvider()->numberOfSections(); }
    int numberOfRowsInSection(ui::TableView& tableView, int section) override {
        return this->dataProvider()->numberOfRows(section);
    }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
        auto cell = dequeueResuableCell<Cell>(tableView, indexPath);
        const T item = this->dataProvider()->item(indexPath);
        if (auto configure = configureCell) configure(cell, item, indexPath);
        return cell;
    }
};

}  // namespace quelvo
