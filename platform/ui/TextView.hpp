#pragma once

#include "platform/ui/Font.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/TextMetrics.hpp"

#include <memory>
#include <string>

namespace ui {

class TextView;

// Questions and news about a text view's editing; every member is optional.
class TextViewDelegate : public ScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(TextView& textView) { return true; }
    virtual void textViewDidBeginEditing(TextView& textView) {}
    virtual bool textViewShouldEndEditing(TextView& textView) { return true; }
    virtual void textViewDidEndEditing(TextView& textView) {}
    // Whether the text in `range` may be replaced by `text`.
    virtual bool textView(TextView& textView, TextRange range, const std::string& text) { return true; }
    virtual void textViewDidChange(TextView& textView) {}
};

// Several lines of text, scrollable, editable unless switched off. Text set in code tells the
// delegate nothing; text changed by the keyboard asks it first, then reports the change.
class TextView : public ScrollView {
public:
    explicit TextView(const Rect& frame = {});
    ~TextView() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::shared_ptr<const Color>& textColor() const { return textColor_; }
    // None restores the default, black.
    void setTextColor(std::shared_ptr<const Color> color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }

    bool isEditable() const { return editable_; }
    // Switching editing off ends an edit in progress.
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    // Around the text; the platform's default is 8 above and below.
    EdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const EdgeInsets& insets);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate);

    // ---- Responder.
    bool isFirstResponder() const override { return editing_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // ---- What the keyboard does while the view is first responder; each returns whether the text changed.
    bool insertText(const std::string& text);
    bool deleteBackward();
    bool replace(TextRange range, const std::string& text);

    Size intrinsicContentSize() const override;
    Size intrinsicContentSizeForWidth(double width) const override;
    Size sizeThatFits(Size size) const override;
    bool handleTap(Point point) override;
    void willMoveToWindow(Window* newWindow) override;
    std::string debugText() const override { return text_; }

private:
    bool applyChange(TextRange range, const std::string& text);
    void endEditingNow();

    std::string text_;
    std::shared_ptr<const Color> textColor_;
    Font font_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    bool editable_ = true;
    bool selectable_ = true;
    EdgeInsets textContainerInset_{8, 0, 8, 0};
    KeyboardType keyboardType_ = KeyboardType::default_;
    ReturnKeyType returnKeyType_ = ReturnKeyType::default_;
    std::shared_ptr<View> inputView_;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace ui
