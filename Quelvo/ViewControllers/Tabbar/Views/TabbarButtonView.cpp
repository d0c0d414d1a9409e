/*
 * Builds the tab container's bottom bar: a background picture with a horizontal stack of two
 * ImageTabbarButtonView items on top of it. Accessors that first call buildIfNeeded make the items
 * and the subviews lazily, and initLayout lays them out and applies the starting selection. A tap
 * on an item runs didTapFirstView or didTapSecondView. These first redraw the selection through
 * select and then call the matching public closure, if one is set.
 */
#include "Quelvo/ViewControllers/Tabbar/Views/TabbarButtonView.hpp"

#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Tabbar/Views/ImageTabbarButtonView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

TabbarButtonView::TabbarButtonView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

TabbarButtonView::TabbarButtonView(const ui::Coder&) { skipBuilding(); }

// Every item is built the same way: its image by name from the module bundle, its text, Auto
// Layout turned on, and a tap recognizer. The recognizer runs the given member function through
// what weakAction returns instead of capturing this directly.
std::shared_ptr<ImageTabbarButtonView> TabbarButtonView::makeItem(const char* imageName, const std::string& text,
                                                                  void (TabbarButtonView::*action)()) {
    auto item = std::make_shared<ImageTabbarButtonView>();
    item->setup(getImage(ui::Image{}, imageName, &ui::Bundle::module()), text);
    item->setTranslatesAutoresizingMaskIntoConstraints(false);
    item->setUserInteractionEnabled(true);
    item->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [tapped = weakAction(*this, action)](ui::GestureRecognizer&) { tapped(); }));
    return item;
}

const std::shared_ptr<ImageTabbarButtonView>& TabbarButtonView::firstView() {
    buildIfNeeded();
    // This is the left item, the one that select(true) marks as selected.
    if (!firstView_) firstView_ = makeItem("ic_buy_item_focus", "Đặt hàng", &TabbarButtonView::didTapFirstView);
    return firstView_;
}

const std::shared_ptr<ImageTabbarButtonView>& TabbarButtonView::secondView() {
    buildIfNeeded();
    if (!secondView_) secondView_ = makeItem("ic_personal_forcus", "Cá nhân", &TabbarButtonView::didTapSecondView);
    return secondView_;
}

const std::shared_ptr<ui::StackView>& TabbarButtonView::contentStackView() {
    buildIfNeeded();
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::horizontal);
        // fillEqually gives the two items equal widths, each half of the bar.
        contentStackView_->setDistribution(ui::StackViewDistribution::fillEqually);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setSpacing(0);
    }
    return contentStackView_;
}

const std::shared_ptr<ui::ImageView>& TabbarButtonView::imageBackground() {
    buildIfNeeded();
    if (!imageBackground_) {
        imageBackground_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "bg_bottom_bar", &ui::Bundle::module()));
        imageBackground_->setContentMode(ui::ContentMode::scaleToFill);
    }
    return imageBackground_;
}

void TabbarButtonView::initLayout() {
    addSubview(imageBackground());
    addSubview(contentStackView());
    // The background is pinned to the bottom edge at heightRatio(70) high. The items' stack spans
    // from the top down to 20 ratio points above the bottom, so it can reach above the picture.
    layout::make(imageBackground(), [](layout::Maker& m) {
        m.bottom.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(70));
    });
    // The starting selection; the bar may be built after its closures are set, so none is called.
    select(true);
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview();
        m.bottom.equalToSuperview().offset(-heightRatio(20));
    });
    // select(true) above already made both items through firstView and secondView, so these calls
    // return those same items.
    contentStackView()->addArrangedSubview(firstView());
    contentStackView()->addArrangedSubview(secondView());
}

// After each call exactly one item is selected: true selects the left item and false selects the
// right one.
void TabbarButtonView::select(bool first) {
    firstView()->setSettingSelect(first);
    secondView()->setSettingSelect(!first);
}

void TabbarButtonView::didTapFirstView() {
    select(true);
    // The closure is copied before the call, which keeps it alive if the call replaces
    // didTapFirst.
    if (auto tapped = didTapFirst) tapped();
}

void TabbarButtonView::didTapSecondView() {
    select(false);
    if (auto tapped = didTapSecond) tapped();
}

}  // namespace quelvo
