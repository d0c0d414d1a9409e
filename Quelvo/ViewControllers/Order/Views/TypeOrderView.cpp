/*
 * Keeps one choice, isPickupAtStore_, and draws two tappable radio marks from it. Each mark is
 * made lazily with a tap recognizer that reaches back to this view weakly and calls a member
 * function. tappedDelivery and tappedPickUpAtStore ignore a tap on the mark already chosen.
 * Otherwise they update the state and both images through setIsPickupAtStore before running the
 * owner's callback. setupUI puts the two rows in a rounded, bordered stack inset 10 from the view.
 */
#include "Quelvo/ViewControllers/Order/Views/TypeOrderView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

namespace {

// The same two mark images the payment rows use.
std::shared_ptr<const ui::Image> markImage(bool chosen) { return requiredImage(chosen ? "ic_selected" : "ic_non_select"); }

std::shared_ptr<ui::Label> optionLabel(const char* text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setFont(ui::Font::systemFont(15, ui::Font::Weight::light));
    return label;
}

std::shared_ptr<ui::StackView> optionRow(const std::shared_ptr<ui::View>& mark, const std::shared_ptr<ui::View>& label) {
    auto row = ui::StackView::make({mark, label});
    row->setAxis(ui::Axis::horizontal);
    row->setSpacing(10);
    row->setAlignment(ui::StackViewAlignment::fill);
    row->setDistribution(ui::StackViewDistribution::fill);
    return row;
}

}  // namespace

TypeOrderView::TypeOrderView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

TypeOrderView::TypeOrderView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

// A mark's first image follows the state when it is made; later changes come only through
// setIsPickupAtStore.
std::shared_ptr<ui::ImageView> TypeOrderView::makeMark(bool chosen, void (TypeOrderView::*action)()) {
    auto mark = std::make_shared<ui::ImageView>(markImage(chosen));
    mark->setContentMode(ui::ContentMode::scaleAspectFit);
    // Enabled so the mark's recognizer receives taps.
    mark->setUserInteractionEnabled(true);
    // The weak capture avoids a cycle from view to mark to recognizer to closure. If the view is
    // not owned by a shared_ptr, the weak pointer is empty and taps do nothing. The cast is sound
    // because the pointer came from this TypeOrderView.
    std::weak_ptr<ui::View> weak = weak_from_this();
    mark->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak, action](ui::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<TypeOrderView>(weak.lock())) ((*self).*action)();
    }));
    return mark;
}

const std::shared_ptr<ui::ImageView>& TypeOrderView::iconCheck1() {
    buildIfNeeded();
    if (!iconCheck1_) {
        // Mark 1 is delivery, so it starts chosen while pick-up is off.
        iconCheck1_ = makeMark(!isPickupAtStore_, &TypeOrderView::tappedDelivery);
        iconCheck1_->setAccessibilityIdentifier("iconCheck1");
    }
    return iconCheck1_;
}

const std::shared_ptr<ui::Label>& TypeOrderView::labelTitle1() {
    buildIfNeeded();
    if (!labelTitle1_) labelTitle1_ = optionLabel("Giao tận nơi");
    return labelTitle1_;
}

const std::shared_ptr<ui::ImageView>& TypeOrderView::iconCheck2() {
    buildIfNeeded();
    if (!iconCheck2_) {
        iconCheck2_ = makeMark(isPickupAtStore_, &TypeOrderView::tappedPickUpAtStore);
        iconCheck2_->setAccessibilityIdentifier("iconCheck2");
    }
    return iconCheck2_;
}

const std::shared_ptr<ui::Label>& TypeOrderView::labelTitle2() {
    buildIfNeeded();
    if (!labelTitle2_) labelTitle2_ = optionLabel("Nhận tại cửa hàng");
    return labelTitle2_;
}

void TypeOrderView::setIsPickupAtStore(bool pickup) {
    isPickupAtStore_ = pickup;
    iconCheck1()->setImage(markImage(!pickup));
    iconCheck2()->setImage(markImage(pickup));
}

void TypeOrderView::tappedDelivery() {
    if (!isPickupAtStore_) return;
    setIsPickupAtStore(false);
    // The state is already updated, so the callback sees the new choice; an unset callback is
    // skipped.
    if (auto tapped = didTapDelivery) tapped();
}

void TypeOrderView::tappedPickUpAtStore() {
    if (isPickupAtStore_) return;
    setIsPickupAtStore(true);
    if (auto tapped = didTapPickUpAtStore) tapped();
}

void TypeOrderView::setupUI() {
    auto box = ui::StackView::make({optionRow(iconCheck1(), labelTitle1()), optionRow(iconCheck2(), labelTitle2())});
    box->setAxis(ui::Axis::vertical);
    box->setAlignment(ui::StackViewAlignment::fill);
    box->setDistribution(ui::StackViewDistribution::fill);
    box->layer().setCornerRadius(10);
    box->layer().setBorderWidth(0.5);
    box->layer().setBorderColor(Colors::mainColor());
    // Top and bottom margins use heightRatio(5), the sides widthRatio(15); the relative
    // arrangement applies them to the rows.
    box->setLayoutMargins({heightRatio(5), widthRatio(15), heightRatio(5), widthRatio(15)});
    box->setLayoutMarginsRelativeArrangement(true);
    addSubview(box);
    layout::make(box, [](layout::Maker& m) { m.edges.equalToSuperview().inset(heightRatio(10)); });
    // Both marks are fixed heightRatio(30) squares.
    for (auto* mark : {iconCheck1().get(), iconCheck2().get()})
        setConstraintWidthAndHeight(*mark, heightRatio(30), heightRatio(30));
}

}  // namespace quelvo
