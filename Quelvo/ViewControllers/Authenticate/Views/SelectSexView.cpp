/*
 * Draws a row of three radio buttons and reports taps on them. Each button getter calls
 * buildIfNeeded and makes its button on first use, and setupUI uses those getters to lay out the
 * row under the heading. A tap goes through choose, which redraws all three marks through
 * setSexType and then calls sexDidChange, if one is set. The images are the only visible record of
 * the choice.
 */
#include "Quelvo/ViewControllers/Authenticate/Views/SelectSexView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {
constexpr const char* selectedImage = "ic_selected";
constexpr const char* unselectedImage = "ic_non_select";
}  // namespace

SelectSexView::SelectSexView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// Any coder reaches fatal, so this view can only be made with a frame.
SelectSexView::SelectSexView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

// Every option starts with the unselected picture. The negative left inset pulls the picture left,
// away from the title. "Chưa xác định" has the longest title and gets -widthRatio(10); the other
// two get -widthRatio(5).
std::shared_ptr<ui::Button> SelectSexView::makeButton(const char* title, double imageLeftInset,
                                                      void (SelectSexView::*action)()) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title);
    button->setTitleColor(Colors::black());
    button->titleLabel()->setFont(ui::Font::systemFont(15));
    button->setImage(requiredImage(unselectedImage));
    // Top and bottom insets are 5; only the left inset varies from option to option.
    button->setImageEdgeInsets({5, imageLeftInset, 5, 0});
    button->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
    // The target fires on touchUpInside and calls the given member function on this view.
    addTarget(*button, ui::ControlEvent::touchUpInside, *this, action);
    return button;
}

const std::shared_ptr<ui::Button>& SelectSexView::buttonNone() {
    buildIfNeeded();
    // The mark set here is the first one drawn. A later setSexType replaces it.
    if (!buttonNone_) {
        buttonNone_ = makeButton("Chưa xác định", -widthRatio(10), &SelectSexView::didTapNoneButton);
        // The first choice is drawn as it is, without a redraw.
        buttonNone_->setImage(requiredImage(selectedImage));
    }
    return buttonNone_;
}

const std::shared_ptr<ui::Button>& SelectSexView::buttonMale() {
    buildIfNeeded();
    if (!buttonMale_) buttonMale_ = makeButton("Nam", -widthRatio(5), &SelectSexView::didTapMaleButton);
    return buttonMale_;
}

const std::shared_ptr<ui::Button>& SelectSexView::buttonFemale() {
    buildIfNeeded();
    if (!buttonFemale_) buttonFemale_ = makeButton("Nữ", -widthRatio(5), &SelectSexView::didTapFemaleButton);
    return buttonFemale_;
}

void SelectSexView::setupUI() {
    auto heading = std::make_shared<ui::Label>();
    heading->setText("Giới tính");
    // The stack order is the on-screen order, left to right: none, male, female.
    auto row = ui::StackView::make({buttonNone(), buttonMale(), buttonFemale()});
    row->setSpacing(5);
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::fill);
    // equalSpacing keeps the buttons at their own widths and spreads the spare room evenly between
    // them.
    row->setDistribution(ui::StackViewDistribution::equalSpacing);
    addSubviews(*this, {heading, row});
    // The heading sits heightRatio(5) in from the top and from the leading edge.
    layout::make(heading, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(heightRatio(5));
    });
    // The row sits heightRatio(5) below the heading and heightRatio(5) in from the bottom and both
    // sides, with a fixed height of heightRatio(30). The view's own height follows from these
    // constraints.
    layout::make(row, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(heading).bottom).offset(heightRatio(5));
        m.bottom.equalToSuperview().offset(-heightRatio(5));
        m.leading.equalToSuperview().offset(heightRatio(5));
        m.trailing.equalToSuperview().offset(-heightRatio(5));
        m.height.equalTo(heightRatio(30));
    });
}

// All three images are set on every call, so exactly one option is marked. For example, male gives
// unselected, selected, unselected.
void SelectSexView::setSexType(SexType type) {
    sexType_ = type;
    buttonNone()->setImage(requiredImage(type == SexType::unknow ? selectedImage : unselectedImage));
    buttonMale()->setImage(requiredImage(type == SexType::male ? selectedImage : unselectedImage));
    buttonFemale()->setImage(requiredImage(type == SexType::female ? selectedImage : unselectedImage));
}

// A tap on the option already chosen reports it again.
void SelectSexView::choose(SexType type) {
    setSexType(type);
    // The callback is copied before it is called. If the receiver replaces sexDidChange during the
    // call, the running function is not destroyed. The SexType is wrapped into a filled optional,
    // so this call never passes an empty one.
    if (auto changed = sexDidChange) changed(type);
}

void SelectSexView::didTapNoneButton() { choose(SexType::unknow); }

void SelectSexView::didTapMaleButton() { choose(SexType::male); }

void SelectSexView::didTapFemaleButton() { choose(SexType::female); }

}  // namespace quelvo
