/*
 * Builds the bank's home screen: the bank name and a column of two equal buttons. makeEntry styles
 * each button and binds its tap to a member of type std::function. That member is read only at tap
 * time, so the owner may assign didTapShop or didTapBooking after the view has loaded.
 * viewWillAppear hides the navigation bar.
 */
#include "host/TorvaneHomeViewController.hpp"

#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"

namespace host {

// action is a pointer to member, not a copied function, so a later assignment to the field still
// takes effect.
std::shared_ptr<ui::Button> TorvaneHomeViewController::makeEntry(
    const char* title, std::function<void()> TorvaneHomeViewController::*action) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title);
    button->titleLabel()->setFont(ui::Font::systemFont(17, ui::Font::Weight::semibold));
    button->setTitleColor(ui::Color::white());
    button->setBackgroundColor(ui::Color::make(0.0, 0.45, 0.35));
    button->layer().setCornerRadius(12);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    button->addTarget(ui::ControlEvent::touchUpInside, [weak, action] {
        // The static cast holds because the weak pointer was taken from this controller.
        auto self = std::static_pointer_cast<TorvaneHomeViewController>(weak.lock());
        // A tap is ignored when the controller is gone or the field holds no function.
        if (self && (*self).*action) ((*self).*action)();
    });
    return button;
}

void TorvaneHomeViewController::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(ui::Color::make(0.95, 0.97, 0.96));
    auto bankName = std::make_shared<ui::Label>();
    bankName->setText("Torvane");
    bankName->setFont(ui::Font::boldSystemFont(28));
    bankName->setTextColor(ui::Color::make(0.0, 0.45, 0.35));
    auto entries = ui::StackView::make({makeEntry("Mua sắm", &TorvaneHomeViewController::didTapShop),
                                        makeEntry("Đặt phòng", &TorvaneHomeViewController::didTapBooking)});
    entries->setAxis(ui::Axis::vertical);
    entries->setSpacing(16);
    entries->setDistribution(ui::StackViewDistribution::fillEqually);
    root->addSubview(bankName);
    root->addSubview(entries);
    layout::make(bankName, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(100);
        m.leading.equalToSuperview().offset(24);
    });
    layout::make(entries, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(bankName).bottom).offset(40);
        m.leading.trailing.equalToSuperview().inset(24);
        // Two 56-point buttons plus one 16-point gap give 128; fillEqually splits this so each
        // button gets 56.
        m.height.equalTo(2 * 56 + 16);
    });
}

void TorvaneHomeViewController::viewWillAppear(bool animated) {
    // The animated flag is ignored, and the bar is always hidden without animation.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
}

}  // namespace host
