#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/AttributedString.hpp"

namespace ui {

// A typeface at a size: immutable, compared by value. Its line metrics come from the shared
// TextMetrics.
class Font {
public:
    using Weight = foundation::FontWeight;

    static Font systemFont(double size, Weight weight = Weight::regular);
    static Font boldSystemFont(double size);
    static Font italicSystemFont(double size);
    // A known family by name ("OpenSans", or the system family's own name), or none when no such
    // family is known.
    static std::optional<Font> named(std::string_view name, double size);

    // The font a text attribute describes; an unknown family stands in as the system family at
    // the same size, weight and slant.
    explicit Font(const foundation::FontAttribute& attribute);

    const std::string& familyName() const { return attribute_.familyName; }
    double pointSize() const { return attribute_.pointSize; }
    Weight weight() const { return attribute_.weight; }
    bool isItalic() const { return attribute_.italic; }

    // Above the baseline (positive), below it (negative), and the distance between baselines.
    double ascender() const;
    double descender() const;
    double lineHeight() const;

    Font withSize(double size) const;

    const foundation::FontAttribute& attribute() const { return attribute_; }
    // A font is given as a text attribute as it is.
    operator foundation::FontAttribute() const { return attribute_; }

    bool operator==(const Font&) const = default;

private:
    foundation::FontAttribute attribute_;
};

}  // namespace ui
