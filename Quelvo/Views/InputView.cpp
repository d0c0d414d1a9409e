#include "Quelvo/Views/InputView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {
void run(const std::function<void()>& callback) {
    if (auto call = callback) call();
}
}  // namespace

InputView::InputView(const ui::Rect& frame) : ui::View(frame) {}

// The archive runs didMoveToSuperview or a first read once the input is owned, which lays it out.
InputView::InputView(const ui::Coder&) : InputView(ui::Rect{}) {}

// A view under construction cannot be a parent, nor be its field's delegate, so the layout is
// built as soon as the input is owned: on first use of its parts or when it enters a tree.
void InputView::buildIfNeeded() {
    if (built_ || weak_from_this().expired()) return;
    built_ = true;
    initLayout();
}

void InputView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    buildIfNeeded();
}

const std::shared_ptr<TextField>& InputView::textField() {
    buildIfNeeded();
    if (!textField_) {
        textField_ = std::make_shared<TextField>();
        auto self = std::static_pointer_cast<InputView>(shared_from_this());
        textField_->setDelegate(self);
        textField_->setFont(ui::Font::systemFont(15));
        std::weak_ptr<InputView> weak = self;
        textField_->addTarget(ui::ControlEvent::editingDidBegin, [weak] {
            if (auto input = weak.lock()) input->textFieldBeginEdit();
        });
        textField_->addTarget(ui::ControlEvent::editingChanged, [weak] {
            if (auto input = weak.lock()) input->textFieldEditingChanged();
        });
        textField_->addTarget(ui::ControlEvent::editingDidEnd, [weak] {
            if (auto input = weak.lock()) input->textFieldEndEdit();
        });
        // A negative bottom margin draws the text lower, near the line, from the very left edge.
        textField_->setPadding({0, 0, -heightRatio(10), 0});
    }
    return textField_;
}

const std::shared_ptr<ui::View>& InputView::bottomLineView() {
    buildIfNeeded();
    if (!bottomLineView_) {
        bottomLineView_ = std::make_shared<ui::View>();
        bottomLineView_->setBackgroundColor(ui::Color::lightGray());
        bottomLineView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return bottomLineView_;
}

void InputView::initLayout() {
    auto stack = ui::StackView::make({textField(), bottomLineView()});
    stack->setSpacing(1);
    stack->setAxis(ui::Axis::vertical);
    stack->setAlignment(ui::StackViewAlignment::fill);
    stack->setDistribution(ui::StackViewDistribution::fill);
    addSubview(stack);
    layout::make(stack, [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview();
    });
    setConstraintHeight(*bottomLineView(), 0.5);
}

void InputView::setPlaceholder(std::string placeholder) {
    setPlaceholder_ = std::move(placeholder);
    ui::TextAttributes attributes;
    attributes.foregroundColor = ui::rgbaColor(*Colors::mainColor());
    textField()->setAttributedPlaceholder(ui::AttributedString(setPlaceholder_, attributes));
}

void InputView::setup(const std::string& placeholder) { textField()->setPlaceholder(placeholder); }

void InputView::textFieldBeginEdit() { run(didBeginEditText); }

void InputView::textFieldEditingChanged() { run(didEditingChanged); }

void InputView::textFieldEndEdit() {}

void InputView::didTapRightViewAction() { run(didTapRightView); }

bool InputView::textFieldShouldReturn(ui::TextField&) {
    run(didReturnText);
    return true;
}

}  // namespace quelvo
