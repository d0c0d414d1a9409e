#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/foundation/AttributedString.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Geometry.hpp"

namespace ui {

using TextAlignment = foundation::TextAlignment;
using LineBreakMode = foundation::LineBreakMode;

// How text is measured and broken into lines.
//
// The default metrics need no installed font, so sizes are the same on every machine:
// - a grapheme cluster advances 0.5 × the point size, 1 × for East Asian wide and emoji clusters,
//   and 0 for controls, format characters and lone combining marks (a decomposed "ộ" is one
//   cluster and measures as its composed form); weights above regular widen the advance by
//   4 % per step (bold: × 1.1);
// - ascender 0.95 × size, descender −0.25 × size, line height 1.2 × size.
// Measurements are exact sums, not rounded: whoever sizes a view rounds up (a label rounds to
// whole points). A font backend replaces the per-font primitives through setShared.
class TextMetrics {
public:
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    virtual ~TextMetrics() = default;

    // The metrics in use; the deterministic default unless others were installed.
    static TextMetrics& shared();
    // Installs metrics for every later measurement; none restores the default.
    static void setShared(std::shared_ptr<TextMetrics> metrics);

    // ---- Per font: what a backend supplies.
    // The advance of one grapheme cluster (UTF-8) that is not a line break.
    virtual double advance(std::string_view grapheme, const Font& font) const;
    virtual double ascender(const Font& font) const;
    virtual double descender(const Font& font) const;
    virtual double lineHeight(const Font& font) const;

    // ---- Laying text out in lines.
    struct Line {
        // UTF-8 byte range in the text, line break and trailing blanks included.
        std::size_t location = 0;
        std::size_t length = 0;
        // Trailing blanks hang outside the width.
        double width = 0;
        // The tallest font on the line (the font at that place for an empty line).
        double height = 0;
    };

    // Lines of the text within `size`. A width or height that is not positive and finite sets no
    // limit; otherwise only lines that fit the height are kept (always at least one).
    // `numberOfLines` 0 keeps every line. "\n", "\r\n", "\r", U+2028 and U+2029 end a line, and a
    // break at the very end opens an empty last line. Lines wrap at word boundaries (long words
    // fall back to breaking between characters), or between any characters for byCharWrapping.
    // A single line in a clipping or truncating mode does not wrap: it is cut to the width.
    // Runs without a font attribute use `defaultFont`.
    std::vector<Line> lines(const foundation::AttributedString& text, Size size, const Font& defaultFont,
                            int numberOfLines = 0, LineBreakMode mode = LineBreakMode::byWordWrapping) const;

    // The size the lines take: the widest line and the sum of the heights, at the origin. An
    // empty text gives a zero rect.
    Rect boundingRect(const foundation::AttributedString& text, Size size, const Font& defaultFont,
                      int numberOfLines = 0, LineBreakMode mode = LineBreakMode::byWordWrapping) const;
    Rect boundingRect(std::string_view text, Size size, const Font& font, int numberOfLines = 0,
                      LineBreakMode mode = LineBreakMode::byWordWrapping) const;

    // Unwrapped size: each paragraph on one line.
    Size size(std::string_view text, const Font& font) const;
    Size size(const foundation::AttributedString& text, const Font& defaultFont) const;
};

}  // namespace ui
