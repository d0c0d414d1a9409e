/*
 * Lays out one row holding a left arrow icon, a search field and a cart icon, with a count badge
 * pinned to the cart. Each of the four view getters runs buildIfNeeded and then creates its view
 * on first use, and setupView, reached through build, takes the views it arranges from those
 * getters. Taps and edit events reach the member handlers, which call the public closures when
 * they are set.
 */
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"

#include "Quelvo/Commons/DeviceType.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Label+Badge.hpp"
#include "Quelvo/Extensions/TextField+LeftImage.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

#include <string>

namespace quelvo {

SearchHeaderView::SearchHeaderView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

SearchHeaderView::SearchHeaderView(const ui::Coder&) { skipBuilding(); }

std::shared_ptr<ui::ImageView> SearchHeaderView::makeIcon(const char* imageName, void (SearchHeaderView::*action)()) {
    // Interaction is enabled so the tap recognizer added next can fire on the image view.
    auto icon = std::make_shared<ui::ImageView>(getImage(ui::Image{}, imageName, &ui::Bundle::module()));
    icon->setContentMode(ui::ContentMode::scaleAspectFit);
    icon->setUserInteractionEnabled(true);
    icon->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [tapped = weakAction(*this, action)](ui::GestureRecognizer&) { tapped(); }));
    return icon;
}

const std::shared_ptr<ui::ImageView>& SearchHeaderView::iconLogo() {
    buildIfNeeded();
    if (!iconLogo_) iconLogo_ = makeIcon("ic_arrow_left", &SearchHeaderView::didTapLeft);
    return iconLogo_;
}

const std::shared_ptr<ui::ImageView>& SearchHeaderView::iconCart() {
    buildIfNeeded();
    if (!iconCart_) iconCart_ = makeIcon("ic_cart_white", &SearchHeaderView::didTapRight);
    return iconCart_;
}

const std::shared_ptr<ui::Label>& SearchHeaderView::labelBadgeNumber() {
    buildIfNeeded();
    if (!labelBadgeNumber_) labelBadgeNumber_ = makeBadgeLabel();
    return labelBadgeNumber_;
}

const std::shared_ptr<TextField>& SearchHeaderView::searchTextField() {
    buildIfNeeded();
    if (!searchTextField_) {
        searchTextField_ = std::make_shared<TextField>();
        auto& field = *searchTextField_;
        field.setPlaceholder("Tìm kiếm");
        field.setBackgroundColor(ui::Color::white());
        field.setFont(ui::Font::systemFont(15));
        field.layer().setCornerRadius(10);
        field.setClipsToBounds(true);
        // The handlers hold only a weak pointer, so the field never keeps the header alive. If no
        // shared_ptr owns the header, weak_from_this is empty and no handler ever runs.
        auto weak = std::weak_ptr<ui::View>(weak_from_this());
        auto forward = [weak](void (SearchHeaderView::*handler)()) {
            return [weak, handler] {
                // The view pointer is cast back to SearchHeaderView so the member-function pointer
                // can be called on it.
                if (auto self = std::static_pointer_cast<SearchHeaderView>(weak.lock())) ((*self).*handler)();
            };
        };
        field.addTarget(ui::ControlEvent::editingDidBegin, forward(&SearchHeaderView::textFieldBeginEdit));
        field.addTarget(ui::ControlEvent::editingDidEnd, forward(&SearchHeaderView::textFieldEndEdit));
        field.addTarget(ui::ControlEvent::editingChanged, forward(&SearchHeaderView::textFieldEditingChangedValue));
        field.setPadding({0, widthRatio(30), 0, 0});
        setLeftImage(field, getImage(ui::Image{}, "icon_search", &ui::Bundle::module()));
    }
    return searchTextField_;
}

void SearchHeaderView::setupView() {
    // The getters create their views on first access, so the badge, both icons and the field all
    // exist after this line and the next.
    addSubview(labelBadgeNumber());
    auto stack = ui::StackView::make({iconLogo(), searchTextField(), iconCart()});
    stack->setAxis(ui::Axis::horizontal);
    stack->setSpacing(widthRatio(5));
    stack->setAlignment(ui::StackViewAlignment::fill);
    stack->setDistribution(ui::StackViewDistribution::fill);
    addSubview(stack);
    // The icons get fixed widths here while the field gets none. The icon widths follow
    // heightRatio, as the badge does.
    setConstraintWidth(*iconLogo(), heightRatio(25));
    setConstraintWidth(*iconCart(), heightRatio(25));
    // The row clears the notch on notched models only; the header itself is taller wherever the
    // window's top inset is.
    double rowTop = DeviceType::isIphoneX() ? NAV_BAR_HEIGHT : STATUS_BAR_HEIGHT;
    // Example: on a notched model the row starts 44 below the header's top and ends
    // heightRatio(10) above its bottom, with a widthRatio(10) inset on each side.
    layout::make(stack, [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(rowTop);
        m.bottom.equalToSuperview().offset(-heightRatio(10));
        m.leading.equalToSuperview().offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(10));
    });
    auto cart = iconCart();
    // The badge overhangs the cart's top-right corner: heightRatio(5) above its top,
    // heightRatio(10) past its trailing edge, and a square heightRatio(16) wide.
    layout::make(labelBadgeNumber(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(cart).top).offset(-heightRatio(5));
        m.trailing.equalTo(layout::anchor(cart).trailing).offset(heightRatio(10));
        m.width.height.equalTo(heightRatio(16));
    });
}

void SearchHeaderView::setBadgeNumber(int64_t badgeNumber) {
    badgeNumber_ = badgeNumber;
    // The call is qualified so it reaches the free label helper and not this member, which
    // unqualified lookup would find first and recurse into.
    quelvo::setBadgeNumber(*labelBadgeNumber(), badgeNumber);
}

void SearchHeaderView::didTapLeft() {
    // The closure is copied before the call, so the running copy stays valid even if it replaces
    // tapLeft. When the closure is empty, nothing happens. The other four handlers follow the same
    // pattern.
    if (auto tap = tapLeft) tap();
}

void SearchHeaderView::didTapRight() {
    if (auto tap = tapRight) tap();
}

void SearchHeaderView::textFieldBeginEdit() {
    if (auto began = textFieldDidBeginEdit) began();
}

void SearchHeaderView::textFieldEndEdit() {
    if (auto ended = textFieldDidEndEdit) ended();
}

void SearchHeaderView::textFieldEditingChangedValue() {
    if (auto changed = textFieldEditingChanged) changed();
}

}  // namespace quelvo
