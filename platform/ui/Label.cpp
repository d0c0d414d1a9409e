/*
 * Keeps a label's text either plain or attributed, and on reading fills missing run attributes
 * from the label's font, colour and paragraph style. It measures the text through TextMetrics for
 * the intrinsic size, for sizeThatFits and for the centred frame that drawText records. Setting a
 * font, colour, alignment or line break mode rewrites every run of existing attributed text.
 * Setters that can change the size invalidate the intrinsic size and layout.
 */
#include "platform/ui/Label.hpp"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Rounds a measurement up to whole points, ignoring floating-point noise (11.000000000000002).
double ceilPoints(double value) {
    // Subtracting 1e-7 makes 11.000000000000002 round to 11 while 11.2 still rounds to 12;
    // infinite widths pass through.
    return std::isfinite(value) ? std::ceil(value - 1e-7) : value;
}

}  // namespace

Label::Label(const Rect& frame) : View(frame), textColor_(Color::black()), font_(Font::systemFont(17)) {
    setUserInteractionEnabled(false);
}

void Label::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    attributedText_.reset();
    textChanged();
}

TextAttributes Label::labelAttributes() const {
    TextAttributes attributes;
    attributes.font = font_;
    attributes.foregroundColor = rgbaColor(*textColor_);
    attributes.paragraphStyle = ParagraphStyle{textAlignment_, lineBreakMode_};
    return attributes;
}

std::optional<AttributedString> Label::attributedText() const {
    const TextAttributes defaults = labelAttributes();
    if (!attributedText_) {
        if (!text_) return std::nullopt;
        return AttributedString(*text_, defaults);
    }
    // A run's own attributes win; only those it leaves unset take the label's.
    AttributedString filled;
    for (const auto& run : attributedText_->runs()) {
        TextAttributes attributes = run.attributes;
        if (!attributes.font) attributes.font = defaults.font;
        if (!attributes.foregroundColor) attributes.foregroundColor = defaults.foregroundColor;
        if (!attributes.paragraphStyle) attributes.paragraphStyle = defaults.paragraphStyle;
        filled.append(std::string_view(attributedText_->string()).substr(run.location, run.length), attributes);
    }
    return filled;
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    // The plain text is kept in step so that debugText shows it.
    text_ = text ? std::optional<std::string>(text->string()) : std::nullopt;
    attributedText_ = std::move(text);
    textChanged();
}

// A label property set after attributed text applies over all of it.
void Label::restyle(const TextAttributes& overrides) {
    if (!attributedText_) return;
    AttributedString restyled;
    for (const auto& run : attributedText_->runs()) {
        TextAttributes attributes = run.attributes;
        // Here the label's new value wins over each run's own, the reverse of how attributedText
        // fills runs.
        if (overrides.font) attributes.font = overrides.font;
        if (overrides.foregroundColor) attributes.foregroundColor = overrides.foregroundColor;
        if (overrides.paragraphStyle) attributes.paragraphStyle = overrides.paragraphStyle;
        restyled.append(std::string_view(attributedText_->string()).substr(run.location, run.length), attributes);
    }
    attributedText_ = std::move(restyled);
}

void Label::setTextColor(std::shared_ptr<const Color> color) {
    // A null colour falls back to black.
    textColor_ = color ? std::move(color) : Color::black();
    restyle({.foregroundColor = rgbaColor(*textColor_)});
}

void Label::setFont(const Font& font) {
    font_ = font;
    restyle({.font = font_});
    // Font and line break mode can change the measured size; colour and alignment cannot, so their
    // setters skip this.
    textChanged();
}

void Label::setTextAlignment(TextAlignment alignment) {
    textAlignment_ = alignment;
    restyle({.paragraphStyle = ParagraphStyle{textAlignment_, lineBreakMode_}});
}

void Label::setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    restyle({.paragraphStyle = ParagraphStyle{textAlignment_, lineBreakMode_}});
    textChanged();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts become 0.
    numberOfLines_ = std::max(lines, 0);
    textChanged();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    preferredMaxLayoutWidth_ = width;
    textChanged();
}

void Label::textChanged() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

Rect Label::textRect(const Rect& bounds, int numberOfLines) const {
    const auto text = attributedText();
    // Missing or empty text measures as a zero size at the bounds' origin, with no call to
    // TextMetrics.
    if (!text || text->empty()) return {bounds.origin, Size::zero()};
    const Rect measured =
        TextMetrics::shared().boundingRect(*text, bounds.size, font_, std::max(numberOfLines, 0), lineBreakMode_);
    double width = ceilPoints(measured.width());
    // The width is clamped to a finite, positive bounds width: 120.3 measured within 100 becomes
    // 121, then 100.
    if (std::isfinite(bounds.size.width) && bounds.size.width > 0) width = std::min(width, bounds.size.width);
    return {bounds.origin, {width, ceilPoints(measured.height())}};
}

void Label::drawText(const Rect& rect) {
    // The base measurement: a subclass that insets textRect has already inset `rect`.
    const Rect used = Label::textRect(rect, numberOfLines_);
    // Natural alignment follows the writing direction, left to right for the texts shown here.
    double x = rect.minX();
    if (textAlignment_ == TextAlignment::center) {
        // Centred horizontally: a rect 200 wide with 120 used adds 40. Vertical centring below
        // applies to every alignment.
        x += (rect.width() - used.width()) / 2;
    } else if (textAlignment_ == TextAlignment::right) {
        x = rect.maxX() - used.width();
    }
    drawnTextFrame_ = {x, rect.minY() + (rect.height() - used.height()) / 2, used.width(), used.height()};
}

Rect Label::textFrame() {
    // Runs drawText over the current bounds again, so the frame matches the current text and size.
    drawText(bounds());
    return drawnTextFrame_;
}

Size Label::intrinsicContentSize() const {
    double width = TextMetrics::unlimited;
    if (numberOfLines_ != 1) {
        // A single-line label measures at unlimited width. Otherwise it uses the preferred width,
        // then a width lent by intrinsicContentSizeForWidth, then unlimited.
        width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : layoutWidth_.value_or(TextMetrics::unlimited);
    }
    return textRect(Rect(0, 0, width, TextMetrics::unlimited), numberOfLines_).size;
}

Size Label::intrinsicContentSizeForWidth(double width) const {
    if (numberOfLines_ == 1 || preferredMaxLayoutWidth_ > 0) return intrinsicContentSize();
    // Asked through the virtual intrinsicContentSize so that a subclass's override counts.
    const auto saved = layoutWidth_;
    // The width is lent only for this call and then restored, so later calls go back to the stored
    // width.
    layoutWidth_ = width;
    const Size size = intrinsicContentSize();
    layoutWidth_ = saved;
    return size;
}

Size Label::sizeThatFits(Size size) const {
    double width = TextMetrics::unlimited;
    // A single line, or a non-positive width, measures unwrapped.
    if (numberOfLines_ != 1 && size.width > 0) width = size.width;
    return textRect(Rect(0, 0, width, TextMetrics::unlimited), numberOfLines_).size;
}

std::string Label::debugText() const {
    return text_.value_or(std::string());
}

}  // namespace ui
