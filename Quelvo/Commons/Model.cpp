/*
 * Maps each Model case to a display name and back, through one table indexed by the case's value.
 * Writing a name is a direct index. Reading one is a linear, case-sensitive scan, so "iPhone 4S"
 * gives Model::iPhone4S (position 10) while "iPhone 4s" gives nothing.
 */
#include "Quelvo/Commons/Model.hpp"

#include <array>
#include <cstddef>

namespace quelvo {

namespace {

// In declaration order: the position of a name is the case's value.
constexpr std::array<std::string_view, 54> modelNames = {
    "simulator/sandbox",
    "iPod 1",
    "iPod 2",
    "iPod 3",
    "iPod 4",
    "iPod 5",
    "iPad 2",
    "iPad 3",
    "iPad 4",
    "iPhone 4",
    "iPhone 4S",
    "iPhone 5",
    "iPhone 5S",
    "iPhone 5C",
    "iPad Mini 1",
    "iPad Mini 2",
    "iPad Mini 3",
    "iPad Air 1",
    "iPad Air 2",
    "iPad Pro 9.7\"",
    "iPad Pro 9.7\" cellular",
    "iPad Pro 10.5\"",
    "iPad Pro 10.5\" cellular",
    "iPad Pro 12.9\"",
    "iPad Pro 12.9\" cellular",
    "iPhone 6",
    "iPhone 6 Plus",
    "iPhone 6S",
    "iPhone 6S Plus",
    "iPhone SE",
    "iPhone 7",
    "iPhone 7 Plus",
    "iPhone 8",
    "iPhone 8 Plus",
    "iPhone X",
    "iPhone XS",
    "iPhone XS Max",
    "iPhone XR",
    "iPhone 11",
    "iPhone 11 Pro",
    "iPhone 11 Pro Max",
    "iPhone 12 mini",
    "iPhone 12",
    "iPhone 12 Pro",
    "iPhone 12 Pro Max",
    "iPhone 13 mini",
    "iPhone 13",
    "iPhone 13 Pro",
    "iPhone 13 Pro Max",
    "iPhone 14",
    "iPhone 14 Plus",
    "iPhone 14 Pro",
    "iPhone 14 Pro Max",
    "?unrecognized?",
};

// Fails the build when a case is added without its name, or a name without its case, which keeps
// every index in range.
static_assert(static_cast<std::size_t>(Model::unrecognized) + 1 == modelNames.size());

}  // namespace

std::string_view rawValue(Model model) { return modelNames[static_cast<std::size_t>(model)]; }

template <>
std::optional<Model> fromRawValue<Model>(std::string_view raw) {
    for (std::size_t position = 0; position < modelNames.size(); ++position) {
        // The names are all distinct, so the first match is the only one, and "?unrecognized?"
        // reads back as Model::unrecognized.
        if (modelNames[position] == raw) return static_cast<Model>(position);
    }
    return std::nullopt;
}

}  // namespace quelvo
