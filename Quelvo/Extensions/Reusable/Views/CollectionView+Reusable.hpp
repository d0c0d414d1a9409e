#pragma once

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Extensions/Reusable/Views/UICollectionElementKindSection.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/Nib.hpp"

#include <concepts>
#include <memory>

namespace ui {
class Bundle;
}

// Typed registration and dequeuing of collection cells and section views: the identifier always
// comes from the type. `register_` stands for `register`, a reserved word here.
namespace quelvo {

template <Reusable T>
    requires std::derived_from<T, ui::CollectionViewCell>
void register_(ui::CollectionView& collectionView) {
    collectionView.registerClass<T>(reuseIdentifier<T>());
}

// From the nib named after the type; no bundle means the host's main bundle.
template <Reusable T>
    requires std::derived_from<T, ui::CollectionViewCell>
void register_(ui::CollectionView& collectionView, const ui::Bundle* bundle) {
    const auto identifier = reuseIdentifier<T>();
    collectionView.registerNib(ui::Nib(identifier, bundle), identifier);
}

// A section view from the nib named after the type.
template <Reusable T>
    requires std::derived_from<T, ui::CollectionReusableView>
void register_(ui::CollectionView& collectionView, UICollectionElementKindSection elementKindSection,
               const ui::Bundle* bundle) {
    const auto identifier = reuseIdentifier<T>();
    collectionView.registerNib(ui::Nib(identifier, bundle), kind(elementKindSection), identifier);
}

// A section view of class T.
template <Reusable T>
    requires std::derived_from<T, ui::CollectionReusableView>
void register_(ui::CollectionView& collectionView, UICollectionElementKindSection elementKindSection) {
    collectionView.registerClass<T>(kind(elementKindSection), reuseIdentifier<T>());
}

// A reused or new cell of type T; one of another type stops the process.
template <Reusable T>
    requires std::derived_from<T, ui::CollectionViewCell>
std::shared_ptr<T> dequeueReusableCell(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto identifier = reuseIdentifier<T>();
    auto cell = std::dynamic_pointer_cast<T>(collectionView.dequeueReusableCell(identifier, indexPath));
    if (!cell) fatal("Could not dequeue cell with identifier: " + identifier);
    return cell;
}

// A reused or new section view of type T; one of another type stops the process.
template <Reusable T>
    requires std::derived_from<T, ui::CollectionReusableView>
std::shared_ptr<T> dequeueReusableSupplementaryView(ui::CollectionView& collectionView,
                                                    UICollectionElementKindSection elementKindSection,
                                                    const ui::IndexPath& indexPath) {
    const auto identifier = reuseIdentifier<T>();
    auto view = std::dynamic_pointer_cast<T>(
        collectionView.dequeueReusableSupplementaryView(kind(elementKindSection), identifier, indexPath));
    if (!view) fatal("Could not dequeue cell with identifier: " + identifier);
    return view;
}

}  // namespace quelvo
