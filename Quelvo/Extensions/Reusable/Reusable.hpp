#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace ui {
class TableViewCell;
class CollectionViewCell;
class CollectionReusableView;
class ViewController;
}  // namespace ui

namespace quelvo {

// A reusable type states its own name once, so lists never write identifier texts:
//
//     class AddressCell : public ui::TableViewCell {
//     public:
//         static constexpr quelvo::ReusableName<AddressCell> reusableName{"AddressCell"};
//
// (Not `reuseIdentifier`, which would hide the cells' own member of that name.)
// The owner type is part of the member's type, so a subclass that forgets its own line does not
// silently share its base's identifier: it is not Reusable and does not compile with the typed
// register and dequeue operations.
template <typename Owner>
struct ReusableName {
    std::string_view name;
    constexpr explicit ReusableName(std::string_view typeName) : name(typeName) {}
};

// The platform's own reusable classes, under the names the platform gives them.
template <typename T>
struct PlatformReusableName {};
template <>
struct PlatformReusableName<ui::TableViewCell> {
    static constexpr std::string_view name = "UITableViewCell";
};
template <>
struct PlatformReusableName<ui::CollectionViewCell> {
    static constexpr std::string_view name = "UICollectionViewCell";
};
template <>
struct PlatformReusableName<ui::CollectionReusableView> {
    static constexpr std::string_view name = "UICollectionReusableView";
};
template <>
struct PlatformReusableName<ui::ViewController> {
    static constexpr std::string_view name = "UIViewController";
};

template <typename T>
concept DeclaresReusableName = requires {
    T::reusableName;
} && std::same_as<std::remove_cv_t<decltype(T::reusableName)>, ReusableName<T>>;

template <typename T>
concept Reusable = DeclaresReusableName<T> || requires {
    { PlatformReusableName<T>::name } -> std::convertible_to<std::string_view>;
};

// The identifier of a cell, supplementary view or screen type: its own name.
template <Reusable T>
std::string reuseIdentifier() {
    if constexpr (DeclaresReusableName<T>)
        return std::string(T::reusableName.name);
    else
        return std::string(PlatformReusableName<T>::name);
}

}  // namespace quelvo
