#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/TextMetrics.hpp"
#include "platform/ui/View.hpp"

namespace ui {

// A view that shows text. It takes no touches by default.
//
// Sizing goes through textRect(forBounds:limitedToNumberOfLines:), so a subclass that insets the
// text there (or grows intrinsicContentSize) is measured with its insets. Sizes are rounded up to
// whole points.
class Label : public View {
public:
    explicit Label(const Rect& frame = {});

    // None and the empty text differ (none means no text was ever set, or it was cleared).
    const std::optional<std::string>& text() const { return text_; }
    // Plain text drawn in the label's font, colour and alignment; replaces any attributed text.
    void setText(std::optional<std::string> text);

    // The attributed text, with the label's font, colour and paragraph style filling in what its
    // runs leave unset; for plain text, the text with the label's attributes.
    std::optional<AttributedString> attributedText() const;
    // Also sets `text` to the plain string.
    void setAttributedText(std::optional<AttributedString> text);

    // Setting these applies them to the whole of an attributed text too.
    const std::shared_ptr<const Color>& textColor() const { return textColor_; }
    // None restores the default, black.
    void setTextColor(std::shared_ptr<const Color> color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);

    // 0 shows as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    // The width at which a multi-line label wraps for its intrinsic size; 0 leaves it to the
    // width the layout pass gives the label (intrinsicContentSizeForWidth).
    double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Kept for drawing; measurement always uses the full font size.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts) { adjustsFontSizeToFitWidth_ = adjusts; }
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor) { minimumScaleFactor_ = factor; }

    // ---- Hooks for subclasses.
    // The rect the text takes within `bounds` (at its origin), wrapped to its width and limited to
    // `numberOfLines` lines (0: no limit) and to the lines that fit its height.
    virtual Rect textRect(const Rect& bounds, int numberOfLines) const;
    // Places the text in `rect`: as many lines as fit, centred vertically, aligned horizontally.
    // Headless drawing only records where the text went (see textFrame).
    virtual void drawText(const Rect& rect);
    // Draws into the bounds as a display pass does, and returns where the text went, in bounds
    // coordinates.
    Rect textFrame();

    Size intrinsicContentSize() const override;
    Size intrinsicContentSizeForWidth(double width) const override;
    // Multi-line labels wrap within the given width (0: no limit); a single line is never wrapped.
    Size sizeThatFits(Size size) const override;
    std::string debugText() const override;

private:
    TextAttributes labelAttributes() const;
    void restyle(const TextAttributes& overrides);
    void textChanged();

    std::optional<std::string> text_;
    std::optional<AttributedString> attributedText_;
    std::shared_ptr<const Color> textColor_;
    Font font_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    LineBreakMode lineBreakMode_ = LineBreakMode::byTruncatingTail;
    int numberOfLines_ = 1;
    double preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumScaleFactor_ = 0;
    // The width given by the layout pass while it asks for the intrinsic size.
    mutable std::optional<double> layoutWidth_;
    Rect drawnTextFrame_;
};

}  // namespace ui
