/*
 * Implements a one-line editable text control: text set in code only replaces the text and
 * invalidates its size, while keyboard edits go through applyChange, which clamps the range, asks
 * the delegate and sends editing-changed. The editing_ flag is the responder state;
 * becomeFirstResponder, resignFirstResponder and willMoveToWindow switch it together with the
 * shared Keyboard, and it decides which side views show. placeSideViews adds, removes and frames
 * the left and right views from their modes. The rect hooks derive from textRect, which trims the
 * bounds by the side views in view.
 */
#include "platform/ui/TextField.hpp"

#include "platform/ui/Keyboard.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// UTF-8 characters as bullets, as a secure field shows them.
std::string bullets(const std::string& text) {
    std::string shown;
    // One bullet per byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte
    // character such as é gives one bullet and "ab" gives two.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) shown += "•";
    return shown;
}

}  // namespace

// setTextColor falls back to this same black.
TextField::TextField(const Rect& frame) : Control(frame), textColor_(Color::black()), font_(Font::systemFont(17)) {}

TextField::~TextField() = default;

void TextField::setText(std::optional<std::string> text) {
    // Both none and the empty string leave the empty text, and no control event is sent.
    text_ = text.value_or("");
    invalidateIntrinsicContentSize();
}

void TextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    // A plain placeholder drops any attributed one, so the two never disagree.
    attributedPlaceholder_.reset();
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> placeholder) {
    // The plain copy is what intrinsicContentSize and debugText read.
    placeholder_ = placeholder ? std::optional<std::string>(placeholder->string()) : std::nullopt;
    attributedPlaceholder_ = std::move(placeholder);
}

void TextField::setTextColor(std::shared_ptr<const Color> color) { textColor_ = color ? color : Color::black(); }

void TextField::setFont(const Font& font) {
    font_ = font;
    invalidateIntrinsicContentSize();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    // The old view is removed only while this field is its parent, so a view moved elsewhere is
    // left alone.
    if (leftView_ && leftView_->superview().get() == this) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    placeSideViews();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    leftViewMode_ = mode;
    placeSideViews();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    if (rightView_ && rightView_->superview().get() == this) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    placeSideViews();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    rightViewMode_ = mode;
    placeSideViews();
}

// A missing view never shows; whileEditing and unlessEditing follow editing_, so entering or
// leaving editing flips them.
bool TextField::shows(const std::shared_ptr<View>& view, TextFieldViewMode mode) const {
    if (!view) return false;
    switch (mode) {
        case TextFieldViewMode::never: return false;
        case TextFieldViewMode::whileEditing: return editing_;
        case TextFieldViewMode::unlessEditing: return !editing_;
        case TextFieldViewMode::always: return true;
    }
    return false;
}

void TextField::placeSideViews() {
    // A hidden view is taken out only if it is this field's subview; a shown one is added when
    // needed and framed from the rect hook.
    auto place = [&](const std::shared_ptr<View>& view, TextFieldViewMode mode, Rect frame) {
        if (!view) return;
        if (!shows(view, mode)) {
            if (view->superview().get() == this) view->removeFromSuperview();
            return;
        }
        // Not yet owned (still being built): the next layout pass adds it.
        if (view->superview().get() != this && !weak_from_this().expired()) addSubview(view);
        view->setFrame(frame);
    };
    place(leftView_, leftViewMode_, leftViewRect(bounds()));
    place(rightView_, rightViewMode_, rightViewRect(bounds()));
    setNeedsLayout();
}

Rect TextField::leftViewRect(const Rect& bounds) const {
    if (!leftView_) return {};
    Size size = leftView_->frame().size;
    // The view keeps its size and is centred vertically at the left edge: bounds 0,0,200,44 and a
    // 20×20 view give 0,12,20,20.
    return {bounds.minX(), bounds.minY() + (bounds.height() - size.height) / 2, size.width, size.height};
}

Rect TextField::rightViewRect(const Rect& bounds) const {
    if (!rightView_) return {};
    Size size = rightView_->frame().size;
    // Bounds width 200 and a 30-wide view give x 170.
    return {bounds.maxX() - size.width, bounds.minY() + (bounds.height() - size.height) / 2, size.width, size.height};
}

Rect TextField::textRect(const Rect& bounds) const {
    // Only shown side views trim the text: bounds 0,0,200,44 with a 20-wide left and a 30-wide
    // right view give x 20, width 150; overlapping views clamp the width at zero.
    double left = shows(leftView_, leftViewMode_) ? leftViewRect(bounds).maxX() - bounds.minX() : 0;
    double right = shows(rightView_, rightViewMode_) ? bounds.maxX() - rightViewRect(bounds).minX() : 0;
    return {bounds.minX() + left, bounds.minY(), std::max(0.0, bounds.width() - left - right), bounds.height()};
}

// Both hooks default to textRect, so a subclass overriding only textRect moves the placeholder and
// editing text too.
Rect TextField::placeholderRect(const Rect& bounds) const { return textRect(bounds); }

Rect TextField::editingRect(const Rect& bounds) const { return textRect(bounds); }

Rect TextField::displayRect() const {
    // While editing the editing rect is used even for empty text; otherwise the placeholder rect
    // only when the text is empty and a placeholder exists.
    if (editing_) return editingRect(bounds());
    return text_.empty() && placeholder_ ? placeholderRect(bounds()) : textRect(bounds());
}

Size TextField::intrinsicContentSize() const {
    const std::string& shown = text_.empty() ? placeholder_.value_or("") : text_;
    // The placeholder stands in for empty text, shown as bullets when secure.
    Size textSize = TextMetrics::shared().size(secureTextEntry_ ? bullets(shown) : shown, font_);
    double sides = 0;
    if (shows(leftView_, leftViewMode_)) sides += leftView_->frame().width();
    if (shows(rightView_, rightViewMode_)) sides += rightView_->frame().width();
    // Side widths add to the text width; the height is at least the font's line height, and both
    // round up.
    return {std::ceil(textSize.width + sides), std::ceil(std::max(textSize.height, font_.lineHeight()))};
}

void TextField::layoutSubviews() { placeSideViews(); }

bool TextField::becomeFirstResponder() {
    if (editing_) return true;
    if (!isEnabled() || !window()) return false;
    // Holds the field while the delegate and action targets run.
    auto keepAlive = shared_from_this();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    if (!Keyboard::shared().handOver(*this)) return false;
    // Set before placeSideViews so whileEditing views appear before the delegate hears of the
    // change.
    editing_ = true;
    placeSideViews();
    if (delegate) delegate->textFieldDidBeginEditing(*this);
    sendActions(ControlEvent::editingDidBegin);
    // The field may have resigned in one of the callbacks.
    if (editing_) Keyboard::shared().show(*this, inputView_.get());
    return editing_;
}

bool TextField::resignFirstResponder() {
    if (!editing_) return true;
    auto keepAlive = shared_from_this();
    auto delegate = delegate_.lock();
    // Only the delegate's should-end can refuse resigning.
    if (delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
    editing_ = false;
    Keyboard::shared().hide(*this);
    placeSideViews();
    if (delegate) delegate->textFieldDidEndEditing(*this);
    sendActions(ControlEvent::editingDidEnd);
    return true;
}

void TextField::willMoveToWindow(Window* newWindow) {
    // A field leaving the screen cannot keep the keyboard; the delegate is not asked.
    if (!newWindow && editing_) {
        editing_ = false;
        Keyboard::shared().hide(*this);
        if (auto delegate = delegate_.lock()) delegate->textFieldDidEndEditing(*this);
        sendActions(ControlEvent::editingDidEnd);
    }
}

bool TextField::applyChange(TextRange range, const std::string& string) {
    if (!editing_) return false;
    // The delegate sees the clamped range, the one actually replaced.
    range = clamped(range, text_.size());
    auto keepAlive = shared_from_this();
    if (auto delegate = delegate_.lock(); delegate && !delegate->textField(*this, range, string)) return false;
    std::string changed = text_;
    changed.replace(range.location, range.length, string);
    // The change is built on a copy, so a no-op edit such as replacing "a" with "a" leaves text_
    // untouched, returns false and sends no event.
    if (changed == text_) return false;
    text_ = std::move(changed);
    invalidateIntrinsicContentSize();
    sendActions(ControlEvent::editingChanged);
    return true;
}

// Appends: an empty range at the end of the text.
bool TextField::insertText(const std::string& string) { return applyChange({text_.size(), 0}, string); }

bool TextField::deleteBackward() {
    TextRange last = lastCharacterRange(text_);
    // Nothing to delete: the delegate is not asked.
    if (last.length == 0) return false;
    return applyChange(last, "");
}

bool TextField::replace(TextRange range, const std::string& string) { return applyChange(range, string); }

bool TextField::clearText() {
    if (!editing_) return false;
    auto keepAlive = shared_from_this();
    // Unlike deleteBackward, the delegate is asked before the emptiness check.
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldClear(*this)) return false;
    if (text_.empty()) return false;
    text_.clear();
    invalidateIntrinsicContentSize();
    sendActions(ControlEvent::editingChanged);
    return true;
}

void TextField::pressReturn() {
    if (!editing_) return;
    auto keepAlive = shared_from_this();
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldReturn(*this)) return;
    // Read before sending, so the decision rests on the targets registered when return was
    // pressed.
    bool listened = contains(allControlEvents(), ControlEvent::editingDidEndOnExit);
    sendActions(ControlEvent::editingDidEndOnExit);
    if (listened) resignFirstResponder();
}

void TextField::endTracking(Point point) {
    // Taken before Control::endTracking runs, so the check uses this touch's tracking state; a
    // touch ending inside makes the field first responder.
    bool inside = isTracking() && pointInside(point);
    Control::endTracking(point);
    if (inside) becomeFirstResponder();
}

std::string TextField::debugText() const {
    // Unlike intrinsicContentSize, the placeholder stays plain even in a secure field.
    if (text_.empty()) return placeholder_.value_or("");
    return secureTextEntry_ ? bullets(text_) : text_;
}

}  // namespace ui
