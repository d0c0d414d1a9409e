#pragma once

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/TableView.hpp"

#include <concepts>
#include <memory>

namespace ui {
class Bundle;
}

// Typed cell registration and dequeuing: the identifier always comes from the cell type.
// `register_` stands for `register`, a reserved word here.
namespace quelvo {

template <Reusable T>
    requires std::derived_from<T, ui::TableViewCell>
void register_(ui::TableView& tableView) {
    tableView.registerClass<T>(reuseIdentifier<T>());
}

// From the nib named after the type; no bundle means the host's main bundle.
template <Reusable T>
    requires std::derived_from<T, ui::TableViewCell>
void register_(ui::TableView& tableView, const ui::Bundle* bundle) {
    const auto identifier = reuseIdentifier<T>();
    tableView.registerNib(ui::Nib(identifier, bundle), identifier);
}

// A reused or new cell of type T. A cell of another type means a class was registered under T's
// name: the process stops.
template <Reusable T>
    requires std::derived_from<T, ui::TableViewCell>
std::shared_ptr<T> dequeueResuableCell(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto identifier = reuseIdentifier<T>();
    auto cell = std::dynamic_pointer_cast<T>(tableView.dequeueReusableCell(identifier, indexPath));
    if (!cell) fatal("Could not dequeue cell with identifier: '" + identifier + "'");
    return cell;
}

}  // namespace quelvo
