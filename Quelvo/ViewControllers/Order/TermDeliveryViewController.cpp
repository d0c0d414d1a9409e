/*
 * Shows the fixed delivery policy text below the header, inside a white container that fills the
 * rest of the screen.
 */
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

// The label is built on the first call and the same one is returned after that. Zero lines lets
// the multi-line policy wrap to whatever height it needs.
const std::shared_ptr<ui::Label>& TermDeliveryViewController::labelDes() {
    if (!labelDes_) {
        labelDes_ = std::make_shared<ui::Label>();
        labelDes_->setNumberOfLines(0);
        labelDes_->setTextColor(Colors::normalTextColor());
        labelDes_->setFont(ui::Font::boldSystemFont(15));
    }
    return labelDes_;
}

void TermDeliveryViewController::viewDidLoad() {
    // The base setup runs first, and setupUI then reads the header's frame.
    BackNavigationVC::viewDidLoad();
    setupUI();
}

void TermDeliveryViewController::setupUI() {
    headerView()->setTitle("Chính sách vận chuyển");
    auto container = std::make_shared<ui::View>();
    container->setBackgroundColor(ui::Color::white());
    view()->addSubview(container);
    // The header height is read once, at load. The container is offset by that number, so a later
    // change in the header's height does not move the container.
    const double headerHeight = headerView()->frame().height();
    layout::make(container, [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.leading.trailing.bottom.equalToSuperview();
    });
    // No bottom edge: the label is as tall as its text, which does not scroll.
    container->addSubview(labelDes());
    layout::make(labelDes(), [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview().inset(widthRatio(15)); });
    labelDes()->setText(policyText);
}

}  // namespace quelvo
