/*
 * Implements a scrollable multi-line text view whose editing is tied to the shared keyboard.
 * Becoming and resigning first responder asks the weakly held delegate, hands the keyboard over or
 * hides it, and flips `editing_`. Every keyboard edit funnels into applyChange, which works only
 * while editing and asks the delegate before changing the text.
 */
#include "platform/ui/TextView.hpp"

#include "platform/ui/Keyboard.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// Blank space at each end of a line inside the text container.
constexpr double lineFragmentPadding = 5;
}  // namespace

TextView::TextView(const Rect& frame) : ScrollView(frame), textColor_(Color::black()), font_(Font::systemFont(12)) {
    setBackgroundColor(Color::white());
}

TextView::~TextView() = default;

void TextView::setText(std::string text) {
    text_ = std::move(text);
    invalidateIntrinsicContentSize();
}

void TextView::setTextColor(std::shared_ptr<const Color> color) { textColor_ = color ? color : Color::black(); }

void TextView::setFont(const Font& font) {
    font_ = font;
    invalidateIntrinsicContentSize();
}

void TextView::setTextContainerInset(const EdgeInsets& insets) {
    textContainerInset_ = insets;
    invalidateIntrinsicContentSize();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    // Goes through resignFirstResponder, so the delegate's answer decides whether the edit ends.
    if (!editable) resignFirstResponder();
}

void TextView::setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

bool TextView::becomeFirstResponder() {
    if (editing_) return true;
    if (!editable_ || !window()) return false;
    // Delegate callbacks may drop the last outside owner of this view; keepAlive holds it until
    // the method returns.
    auto keepAlive = shared_from_this();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textViewShouldBeginEditing(*this)) return false;
    if (!Keyboard::shared().handOver(*this)) return false;
    editing_ = true;
    if (delegate) delegate->textViewDidBeginEditing(*this);
    // textViewDidBeginEditing may already have ended the edit, so the keyboard is shown only if
    // the view is still editing.
    if (editing_) Keyboard::shared().show(*this, inputView_.get());
    return editing_;
}

bool TextView::resignFirstResponder() {
    if (!editing_) return true;
    auto keepAlive = shared_from_this();
    if (auto delegate = delegate_.lock(); delegate && !delegate->textViewShouldEndEditing(*this)) return false;
    endEditingNow();
    return true;
}

// Ends the edit without asking the delegate, as when the view leaves its window.
void TextView::endEditingNow() {
    editing_ = false;
    Keyboard::shared().hide(*this);
    if (auto delegate = delegate_.lock()) delegate->textViewDidEndEditing(*this);
}

void TextView::willMoveToWindow(Window* newWindow) {
    if (!newWindow && editing_) endEditingNow();
}

bool TextView::applyChange(TextRange range, const std::string& text) {
    if (!editing_) return false;
    // The delegate sees the clamped range: with text "abc", {5, 2} becomes {3, 0}, an insertion at
    // the end.
    range = clamped(range, text_.size());
    auto keepAlive = shared_from_this();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textView(*this, range, text)) return false;
    std::string changed = text_;
    changed.replace(range.location, range.length, text);
    // A replacement that leaves the text unchanged reports false and sends no textViewDidChange.
    if (changed == text_) return false;
    text_ = std::move(changed);
    invalidateIntrinsicContentSize();
    if (delegate) delegate->textViewDidChange(*this);
    return true;
}

bool TextView::insertText(const std::string& text) { return applyChange({text_.size(), 0}, text); }

bool TextView::deleteBackward() {
    TextRange last = lastCharacterRange(text_);
    if (last.length == 0) return false;
    return applyChange(last, "");
}

bool TextView::replace(TextRange range, const std::string& text) { return applyChange(range, text); }

Size TextView::sizeThatFits(Size size) const {
    double width = size.width > 0 ? size.width : TextMetrics::unlimited;
    // Wraps inside the width minus the side insets and 5 points of padding at each end: 200 wide
    // with no side insets leaves 190.
    double textWidth = std::isfinite(width)
                           ? std::max(0.0, width - textContainerInset_.left - textContainerInset_.right - 2 * lineFragmentPadding)
                           : TextMetrics::unlimited;
    Rect text = TextMetrics::shared().boundingRect(text_, {textWidth, 0}, font_);
    // Even an empty text is one font line tall, plus the top and bottom insets; both results are
    // rounded up.
    double height = std::max(text.height(), font_.lineHeight()) + textContainerInset_.top + textContainerInset_.bottom;
    double fittedWidth = std::isfinite(width) ? width
                                              : text.width() + textContainerInset_.left + textContainerInset_.right +
                                                    2 * lineFragmentPadding;
    return {std::ceil(fittedWidth), std::ceil(height)};
}

// A text view sizes itself only while it does not scroll.
Size TextView::intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }

Size TextView::intrinsicContentSizeForWidth(double width) const {
    // Only a view that does not scroll takes the height its text needs; the width stays unset.
    if (isScrollEnabled()) return intrinsicContentSize();
    return {noIntrinsicMetric, sizeThatFits({width, 0}).height};
}

bool TextView::handleTap(Point point) {
    if (!editable_) return false;
    // The tap counts as taken even when becoming first responder fails.
    becomeFirstResponder();
    return true;
}

}  // namespace ui
