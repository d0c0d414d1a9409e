#pragma once

#include "platform/ui/TextField.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Coder;
}

namespace quelvo {

class TextField;

// The underlined input of the account screens: a padded text field over a thin grey line. It
// turns the field's editing events into callbacks; text set from code fires none.
class InputView : public ui::View, public ui::TextFieldDelegate {
public:
    explicit InputView(const ui::Rect& frame = {});
    explicit InputView(const ui::Coder& coder);

    // The screens set keyboard type and secure entry here, and read the text.
    virtual const std::shared_ptr<TextField>& textField();
    // The accessor above must not hide the delegate's should-change-characters.
    using ui::TextFieldDelegate::textField;
    virtual const std::shared_ptr<ui::View>& bottomLineView();

    // The placeholder last assigned; each assignment shows it in the brand colour.
    virtual const std::string& setPlaceholder() const { return setPlaceholder_; }
    virtual void setPlaceholder(std::string placeholder);

    std::function<void()> didTapRightView;
    std::function<void()> didBeginEditText;
    std::function<void()> didEditingChanged;
    std::function<void()> didReturnText;

    // A plain placeholder in the platform's default colour.
    virtual void setup(const std::string& placeholder);
    virtual void textFieldBeginEdit();
    virtual void textFieldEditingChanged();
    virtual void textFieldEndEdit();
    // For a right view a screen installs itself.
    virtual void didTapRightViewAction();
    // Runs `didReturnText` and answers yes; ending the editing is left to the screen.
    bool textFieldShouldReturn(ui::TextField& textField) override;

    void didMoveToSuperview() override;

private:
    void buildIfNeeded();
    void initLayout();

    std::shared_ptr<TextField> textField_;
    std::shared_ptr<ui::View> bottomLineView_;
    std::string setPlaceholder_;
    bool built_ = false;
};

}  // namespace quelvo
