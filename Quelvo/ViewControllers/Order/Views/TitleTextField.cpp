#include "Quelvo/ViewControllers/Order/Views/TitleTextField.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextField.hpp"

namespace quelvo {

TitleTextField::TitleTextField(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// The archive is not read; the field starts with an empty frame, as with the default constructor.
TitleTextField::TitleTextField(const ui::Coder&) : BuiltWhenOwned(ui::Rect{}) {}

const std::shared_ptr<ui::Label>& TitleTextField::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setFont(ui::Font::systemFont(15, ui::Font::Weight::light));
        labelTitle_->setTextColor(Colors::normalTextColor());
    }
    return labelTitle_;
}

const std::shared_ptr<ui::TextField>& TitleTextField::textField() {
    buildIfNeeded();
    if (!textField_) {
        textField_ = std::make_shared<ui::TextField>();
        textField_->setTextColor(Colors::authenticateColor());
    }
    return textField_;
}

const std::shared_ptr<ui::View>& TitleTextField::bottomLineView() {
    buildIfNeeded();
    if (!bottomLineView_) {
        bottomLineView_ = std::make_shared<ui::View>();
        bottomLineView_->setBackgroundColor(Colors::mainColor());
    }
    return bottomLineView_;
}

void TitleTextField::setupUI() {
    auto column = ui::StackView::make({labelTitle(), textField()});
    column->setAxis(ui::Axis::vertical);
    column->setAlignment(ui::StackViewAlignment::fill);
    column->setDistribution(ui::StackViewDistribution::fill);
    column->setSpacing(10);
    addSubview(column);
    addSubview(bottomLineView());
    // The column's bottom is left free; the line below it ends the vertical chain.
    layout::make(column, [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview(); });
    layout::make(bottomLineView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(column).bottom).offset(3);
        // The line's bottom pins the view's, so the view is as tall as the column plus 3.5.
        m.leading.trailing.bottom.equalToSuperview();
        m.height.equalTo(0.5);
    });
}

void TitleTextField::setup(const std::string& title, const std::string& placeHolder) {
    labelTitle()->setText(title);
    ui::TextAttributes attributes;
    attributes.foregroundColor = ui::rgbaColor(*Colors::mainColor());
    // The colour travels in the attributes, so the placeholder text and its colour are replaced
    // together.
    textField()->setAttributedPlaceholder(ui::AttributedString(placeHolder, attributes));
}

}  // namespace quelvo
