#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
class TextField;
}  // namespace ui

namespace quelvo {

// A titled input of the VAT invoice form: the title above a plain text field above a thin line in
// the brand colour.
class TitleTextField : public BuiltWhenOwned<ui::View> {
public:
    explicit TitleTextField(const ui::Rect& frame = {});
    explicit TitleTextField(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::TextField>& textField();
    virtual const std::shared_ptr<ui::View>& bottomLineView();

    // The placeholder is drawn in the brand colour.
    virtual void setup(const std::string& title, const std::string& placeHolder);

protected:
    void build() override { setupUI(); }

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::View> bottomLineView_;
};

}  // namespace quelvo
