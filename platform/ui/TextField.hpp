#pragma once

#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/TextMetrics.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TextField;

// Questions and news about a field's editing; every member is optional, so each has a default.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField& textField) { return true; }
    virtual void textFieldDidBeginEditing(TextField& textField) {}
    virtual bool textFieldShouldEndEditing(TextField& textField) { return true; }
    virtual void textFieldDidEndEditing(TextField& textField) {}
    // Whether the text in `range` may be replaced by `string` (typing, pasting, deleting).
    virtual bool textField(TextField& textField, TextRange range, const std::string& string) { return true; }
    virtual bool textFieldShouldClear(TextField& textField) { return true; }
    virtual bool textFieldShouldReturn(TextField& textField) { return true; }
};

// When a side view shows.
enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };

// One line of editable text. Text set in code fires no event; text changed by the keyboard (the
// editing operations below) asks the delegate, then sends editing-changed. A tap makes it first
// responder, which shows the keyboard (or the input view in its place).
class TextField : public Control {
public:
    explicit TextField(const Rect& frame = {});
    ~TextField() override;

    // Never none when read: an empty field has the empty text. Setting none empties it.
    std::optional<std::string> text() const { return text_; }
    void setText(std::optional<std::string> text);

    const std::optional<std::string>& placeholder() const { return placeholder_; }
    // Replaces any attributed placeholder.
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    // Also sets `placeholder` to its plain string.
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);

    // None restores the default, black.
    const std::shared_ptr<const Color>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<const Color> color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }

    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure) { secureTextEntry_ = secure; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    // Shown in place of the keyboard while the field is first responder.
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }

    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode);

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }

    // ---- Responder.
    bool isFirstResponder() const override { return editing_; }
    // Needs an enabled field in a window and the delegate's consent; the previous first
    // responder resigns first (and may refuse).
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // ---- What the keyboard does while the field is first responder. Each asks the delegate
    // first and returns whether the text changed; a change sends editing-changed.
    // Inserts at the end of the text (the caret stays at the end).
    bool insertText(const std::string& string);
    // Removes the last character.
    bool deleteBackward();
    // Replaces a range (clamped to the text) with a string.
    bool replace(TextRange range, const std::string& string);
    // The clear button: asks should-clear, then empties the field.
    bool clearText();
    // The return key: asks should-return; on consent sends editing-did-end-on-exit, and resigns
    // when something listens to that event.
    void pressReturn();

    // ---- Rect hooks, for subclasses that move the text.
    virtual Rect textRect(const Rect& bounds) const;
    virtual Rect placeholderRect(const Rect& bounds) const;
    virtual Rect editingRect(const Rect& bounds) const;
    virtual Rect leftViewRect(const Rect& bounds) const;
    virtual Rect rightViewRect(const Rect& bounds) const;
    // Where the shown text (or the placeholder when there is none) goes: the editing rect while
    // editing, otherwise the text or placeholder rect.
    Rect displayRect() const;

    Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    void endTracking(Point point) override;
    void willMoveToWindow(Window* newWindow) override;
    // The text (as dots when secure), or the placeholder while the field is empty.
    std::string debugText() const override;

private:
    bool shows(const std::shared_ptr<View>& view, TextFieldViewMode mode) const;
    void placeSideViews();
    bool applyChange(TextRange range, const std::string& string);

    std::string text_;
    std::optional<std::string> placeholder_;
    std::optional<AttributedString> attributedPlaceholder_;
    std::shared_ptr<const Color> textColor_;
    Font font_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    bool secureTextEntry_ = false;
    KeyboardType keyboardType_ = KeyboardType::default_;
    ReturnKeyType returnKeyType_ = ReturnKeyType::default_;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::never;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace ui
