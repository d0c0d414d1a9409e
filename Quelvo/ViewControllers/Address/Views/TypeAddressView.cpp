/*
 * Builds the address-type toggle: two outlined buttons, office on the left and home on the right,
 * with home painted as chosen when first made. A tap runs the matching callback, then switches the
 * choice only if it changes. setIsSelectHome records the choice and repaints both buttons, so
 * exactly one shows the brand colour.
 */
#include "Quelvo/ViewControllers/Address/Views/TypeAddressView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// A chosen button has a brand background and a white title; an unchosen one has a white background
// and an authenticate-colour title.
void showChosen(ui::Button& button, bool chosen) {
    button.setBackgroundColor(chosen ? Colors::mainColor() : Colors::white());
    button.setTitleColor(chosen ? Colors::white() : Colors::authenticateColor());
}

// Both buttons share the outline; the colours say which one is chosen.
std::shared_ptr<ui::Button> outlinedButton(const std::string& title, bool chosen) {
    auto button = std::make_shared<ui::Button>();
    button->layer().setCornerRadius(5);
    button->setClipsToBounds(true);
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(Colors::mainColor());
    button->setTitle(title);
    button->titleLabel()->setFont(ui::Font::systemFont(13));
    showChosen(*button, chosen);
    return button;
}

}  // namespace

TypeAddressView::TypeAddressView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

TypeAddressView::TypeAddressView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Button>& TypeAddressView::buttonOffice() {
    buildIfNeeded();
    if (!buttonOffice_) {
        buttonOffice_ = outlinedButton("Văn phòng", false);
        addTarget(*buttonOffice_, ui::ControlEvent::touchUpInside, *this, &TypeAddressView::tappedOffice);
    }
    return buttonOffice_;
}

const std::shared_ptr<ui::Button>& TypeAddressView::buttonHome() {
    buildIfNeeded();
    if (!buttonHome_) {
        buttonHome_ = outlinedButton("Nhà riêng", true);
        addTarget(*buttonHome_, ui::ControlEvent::touchUpInside, *this, &TypeAddressView::tappedHome);
    }
    return buttonHome_;
}

void TypeAddressView::setIsSelectHome(bool selectHome) {
    isSelectHome_ = selectHome;
    showChosen(*buttonHome(), selectHome);
    showChosen(*buttonOffice(), !selectHome);
}

void TypeAddressView::tappedHome() {
    // The callback is copied and run before the choice changes, so it reads the old isSelectHome.
    // It also runs when home is already chosen.
    if (auto tapped = didTapHome) tapped();
    if (!isSelectHome()) setIsSelectHome(true);
}

void TypeAddressView::tappedOffice() {
    if (auto tapped = didTapOffice) tapped();
    // As with home, only a real change repaints, but a repeat tap on office still fires
    // didTapOffice.
    if (isSelectHome()) setIsSelectHome(false);
}

void TypeAddressView::setupUI() {
    auto stack = ui::StackView::make({buttonOffice(), buttonHome()});
    stack->setAxis(ui::Axis::horizontal);
    stack->setAlignment(ui::StackViewAlignment::fill);
    // fillEqually gives both buttons the same width, 10 points apart, and the stack fills the view
    // edge to edge.
    stack->setDistribution(ui::StackViewDistribution::fillEqually);
    stack->setSpacing(10);
    addSubview(stack);
    layout::make(stack, [](layout::Maker& m) { m.edges.equalToSuperview(); });
    // Each button is also held to widthRatio(100) by widthRatio(20), so its height scales with the
    // screen width.
    for (auto* button : {buttonOffice().get(), buttonHome().get()})
        setConstraintWidthAndHeight(*button, widthRatio(100), widthRatio(20));
}

}  // namespace quelvo
