#pragma once

#include "platform/ui/IndexPath.hpp"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo {

namespace detail {
// An index outside a provider's list is a caller's fault that must not read past the list.
[[noreturn]] void indexOutsideList(std::string_view what, int index, std::size_t count);
}  // namespace detail

// The items of one list: the owning screen fills, replaces or appends to `data` and reloads its
// view. One section; the section of an index path is ignored.
template <typename T>
class DataProvider {
public:
    using Item = T;

    explicit DataProvider(std::vector<T> data = {}) : data_(std::move(data)) {}
    virtual ~DataProvider() = default;

    virtual const std::vector<T>& data() const { return data_; }
    virtual void setData(std::vector<T> data) { data_ = std::move(data); }
    // For changes in place (append, remove).
    virtual std::vector<T>& data() { return data_; }

    // The item at the path's row; a row outside the list stops the process.
    virtual T item(const ui::IndexPath& indexPath) const {
        const auto& items = data();
        const int row = indexPath.row();
        if (row < 0 || static_cast<std::size_t>(row) >= items.size())
            detail::indexOutsideList("row", row, items.size());
        return items[static_cast<std::size_t>(row)];
    }
    virtual int numberOfSections() const { return 1; }
    // The number of items, whatever the section.
    virtual int numberOfRows(int section) const { return static_cast<int>(data().size()); }

private:
    std::vector<T> data_;
};

}  // namespace quelvo
