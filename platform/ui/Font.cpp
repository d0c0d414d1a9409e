/*
 * Builds fonts from text attributes, forcing each onto a family it can draw and a usable size.
 * Every factory ends in the attribute constructor. Line metrics are read from the shared
 * TextMetrics on each call.
 */
#include "platform/ui/Font.hpp"

#include <array>
#include <cmath>

#include "platform/ui/TextMetrics.hpp"

namespace ui {
namespace {

// The families this toolkit can draw; the module's HTML text asks for OpenSans by name.
constexpr std::array<std::string_view, 2> knownFamilies{foundation::FontAttribute::systemFamilyName, "OpenSans"};

bool isKnown(std::string_view family) {
    for (auto known : knownFamilies) {
        // An exact, case-sensitive match: "opensans" is not known.
        if (known == family) return true;
    }
    return false;
}

// Negative and non-numeric sizes draw nothing rather than corrupting measurements.
double sanitized(double size) {
    // Example: NaN, infinity, -3 and 0 all become 0; 12 stays 12.
    return std::isfinite(size) && size > 0 ? size : 0;
}

}  // namespace

Font::Font(const foundation::FontAttribute& attribute) : attribute_(attribute) {
    // Only the family is replaced; size, weight and slant stay as given.
    if (!isKnown(attribute_.familyName)) attribute_.familyName = foundation::FontAttribute::systemFamilyName;
    attribute_.pointSize = sanitized(attribute_.pointSize);
}

Font Font::systemFont(double size, Weight weight) {
    // The fields in order are family, size, weight and italic; the constructor sanitises the size.
    return Font(foundation::FontAttribute{std::string(foundation::FontAttribute::systemFamilyName), size, weight, false});
}

Font Font::boldSystemFont(double size) {
    return systemFont(size, Weight::bold);
}

Font Font::italicSystemFont(double size) {
    return Font(foundation::FontAttribute{std::string(foundation::FontAttribute::systemFamilyName), size,
                                          Weight::regular, true});
}

std::optional<Font> Font::named(std::string_view name, double size) {
    // An unknown name gives none here, not the constructor's fall-back to the system family.
    if (!isKnown(name)) return std::nullopt;
    return Font(foundation::FontAttribute{std::string(name), size, Weight::regular, false});
}

double Font::ascender() const {
    return TextMetrics::shared().ascender(*this);
}

double Font::descender() const {
    return TextMetrics::shared().descender(*this);
}

double Font::lineHeight() const {
    return TextMetrics::shared().lineHeight(*this);
}

Font Font::withSize(double size) const {
    Font copy = *this;
    // The family is already known, so only the size needs sanitising.
    copy.attribute_.pointSize = sanitized(size);
    return copy;
}

}  // namespace ui
