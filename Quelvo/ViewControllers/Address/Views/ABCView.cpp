/*
 * Lays out one step marker of the area picker. The label and the connector line are made on first
 * access with their fixed looks, and each accessor calls buildIfNeeded before making its part.
 * build runs setupUI, which stacks a brand-coloured marker, the label and the line, then pins
 * them.
 */
#include "Quelvo/ViewControllers/Address/Views/ABCView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

ABCView::ABCView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

ABCView::ABCView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& ABCView::label() {
    buildIfNeeded();
    if (!label_) {
        label_ = std::make_shared<ui::Label>();
        label_->setTextColor(ui::Color::white());
        label_->setTextAlignment(ui::TextAlignment::center);
        label_->setFont(ui::Font::systemFont(14));
    }
    return label_;
}

const std::shared_ptr<ui::View>& ABCView::viewLine() {
    buildIfNeeded();
    if (!viewLine_) {
        viewLine_ = std::make_shared<ui::View>();
        viewLine_->setBackgroundColor(Colors::mainColor());
    }
    return viewLine_;
}

void ABCView::setText(const std::optional<std::string>& with, bool hideLine) {
    label()->setText(with);
    if (hideLine) viewLine()->setHidden(true);
}

void ABCView::setupUI() {
    // The marker spans the step and lies behind the text, so the white text reads on it.
    auto marker = std::make_shared<ui::View>();
    marker->setBackgroundColor(Colors::mainColor());
    addSubview(marker);
    addSubview(label());
    addSubview(viewLine());
    // The label covers the whole view less 10 points on every side, including the line's area, and
    // its text is centred.
    layout::make(label(), [](layout::Maker& m) { m.edges.equalToSuperview().inset(10); });
    layout::make(marker, [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(40));
    });
    // The line hangs from the marker's bottom to the view's bottom, and both have fixed heights,
    // so these constraints ask for a view heightRatio(40) + heightRatio(35) tall.
    layout::make(viewLine(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(marker).bottom);
        m.leading.equalToSuperview().offset(10);
        m.bottom.equalToSuperview();
        m.width.equalTo(2);
        m.height.equalTo(heightRatio(35));
    });
}

}  // namespace quelvo
