#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Attribute values are plain values so that text can be built (e.g. from HTML) below the UI layer;
// ui::Font and ui::Color convert to and from them.

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

struct FontAttribute {
    // The face the system font stands for; any other name is a registered family such as "OpenSans".
    static constexpr std::string_view systemFamilyName = "System";

    std::string familyName{systemFamilyName};
    double pointSize = 12;
    FontWeight weight = FontWeight::regular;
    bool italic = false;

    bool operator==(const FontAttribute&) const = default;
};

// sRGB components and alpha, each in 0…1.
struct RGBAColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const RGBAColor&) const = default;
};

enum class UnderlineStyle { none = 0, single = 1, thick = 2 };

enum class TextAlignment { left, center, right, justified, natural };

enum class LineBreakMode { byWordWrapping, byCharWrapping, byClipping, byTruncatingHead, byTruncatingTail, byTruncatingMiddle };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;

    bool operator==(const ParagraphStyle&) const = default;
};

// The attributes of one run; an unset attribute takes the default of whoever draws the text.
struct TextAttributes {
    std::optional<FontAttribute> font = {};
    std::optional<RGBAColor> foregroundColor = {};
    std::optional<UnderlineStyle> underlineStyle = {};
    std::optional<ParagraphStyle> paragraphStyle = {};

    bool operator==(const TextAttributes&) const = default;
};

// UTF-8 text with attributes over ranges. Offsets and lengths count UTF-8 bytes of `string()`.
class AttributedString {
public:
    struct Run {
        std::size_t location = 0;
        std::size_t length = 0;
        TextAttributes attributes;

        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string string, TextAttributes attributes = {});

    const std::string& string() const { return string_; }
    std::size_t length() const { return string_.size(); }
    bool empty() const { return string_.empty(); }

    // Consecutive runs covering the whole text; neighbours never have equal attributes.
    const std::vector<Run>& runs() const { return runs_; }
    // The attributes at a byte offset (the last run's at the end; none for an empty text).
    TextAttributes attributes(std::size_t location) const;

    void append(std::string_view text, const TextAttributes& attributes);
    void append(const AttributedString& other);

    bool operator==(const AttributedString&) const = default;

private:
    std::string string_;
    std::vector<Run> runs_;
};

}  // namespace foundation
