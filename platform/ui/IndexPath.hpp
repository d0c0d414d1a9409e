#pragma once

#include <compare>

namespace ui {

// A row (or item) within a section of a list. Ordered by section, then row.
class IndexPath {
public:
    constexpr IndexPath() = default;
    constexpr IndexPath(int row, int section) : section_(section), row_(row) {}

    constexpr int section() const { return section_; }
    constexpr int row() const { return row_; }
    // The collection views' name for the row.
    constexpr int item() const { return row_; }

    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
    friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;

private:
    // Declared first, so the default ordering is by section.
    int section_ = 0;
    int row_ = 0;
};

}  // namespace ui
