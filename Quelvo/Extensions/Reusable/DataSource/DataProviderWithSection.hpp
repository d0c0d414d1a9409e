#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace quelvo {

// Items in sections: every row of a section gets the whole section's list as its item.
template <typename T>
class DataProviderWithSection : public DataProvider<std::vector<T>> {
public:
    explicit DataProviderWithSection(std::vector<std::vector<T>> data = {})
        : DataProvider<std::vector<T>>(std::move(data)) {}

    // The whole section; the row is ignored.
    std::vector<T> item(const ui::IndexPath& indexPath) const override {
        return section(indexPath.section());
    }
    int numberOfSections() const override { return static_cast<int>(this->data().size()); }
    int numberOfRows(int sectionIndex) const override { return static_cast<int>(section(sectionIndex).size()); }

private:
    const std::vector<T>& section(int index) const {
        const auto& sections = this->data();
        if (index < 0 || static_cast<std::size_t>(index) >= sections.size())
            detail::indexOutsideList("section", index, sections.size());
        return sections[static_cast<std::size_t>(index)];
    }
};

}  // namespace quelvo
