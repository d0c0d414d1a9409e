/*
 * Lays out a store row once at construction and fills it on each bind. The labels come from lazy
 * accessors, so the objects setupUI constrains are the ones bindData writes; the icon and the line
 * are made in setupUI alone. The vertical chain runs from the top inset through the title, the
 * address and the line to the bottom pin, and that chain gives the row its height.
 */
#include "Quelvo/ViewControllers/Order/Views/StoreCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

#include <cstdio>
#include <optional>

namespace quelvo {

namespace {

std::shared_ptr<ui::Label> oneLineLabel(const ui::Font& font, const std::shared_ptr<const ui::Color>& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setNumberOfLines(1);
    return label;
}

// Metres as kilometres with two decimals.
std::string kilometres(double metres) {
    char text[64];
    // 250 metres becomes "0.25km"; snprintf stops at the 64-byte buffer instead of writing past
    // it.
    std::snprintf(text, sizeof text, "%.2f", metres / 1000);
    return std::string(text) + "km";
}

}  // namespace

StoreCell::StoreCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    // Runs this class's awakeFromNib, so a row made in code is built before its first bind.
    StoreCell::awakeFromNib();
}

// The archive is not read; the row is built as one made in code.
StoreCell::StoreCell(const ui::Coder&) : StoreCell() {}

void StoreCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::Label>& StoreCell::labelTitle() {
    if (!labelTitle_) labelTitle_ = oneLineLabel(ui::Font::boldSystemFont(15), Colors::authenticateColor());
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& StoreCell::labelAddress() {
    if (!labelAddress_)
        labelAddress_ = oneLineLabel(ui::Font::systemFont(13, ui::Font::Weight::light), Colors::normalTextColor());
    return labelAddress_;
}

const std::shared_ptr<ui::Label>& StoreCell::labelKilometer() {
    if (!labelKilometer_) {
        labelKilometer_ = oneLineLabel(ui::Font::systemFont(13, ui::Font::Weight::light), Colors::authenticateColor());
        labelKilometer_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelKilometer_;
}

void StoreCell::setupUI() {
    // The location icon is the same for every store, so it is set here and not kept as a member.
    auto icon = std::make_shared<ui::ImageView>(requiredImage("ic_location"));
    icon->setContentMode(ui::ContentMode::scaleAspectFit);
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(Colors::mainColor());
    // All five views must be in the content view before the constraints below, which refer to the
    // content view and to each other.
    addSubviews(*contentView(), {icon, labelTitle(), labelAddress(), labelKilometer(), line});

    layout::make(icon, [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(20));
        m.top.leading.equalToSuperview().inset(heightRatio(15));
    });
    auto title = labelTitle();
    layout::make(title, [&](layout::Maker& m) {
        m.top.equalToSuperview().inset(heightRatio(15));
        m.leading.equalTo(layout::anchor(icon).trailing).offset(5);
    });
    layout::make(labelKilometer(), [&](layout::Maker& m) {
        m.top.trailing.equalToSuperview().inset(heightRatio(15));
        // The title has no trailing pin of its own: it ends 5 before the fixed-width distance
        // label.
        m.leading.equalTo(layout::anchor(title).trailing).offset(5);
        m.width.equalTo(widthRatio(80));
    });
    auto address = labelAddress();
    layout::make(address, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(5));
        // The address spans the full width, under both the title and the distance.
        m.leading.trailing.equalToSuperview().inset(heightRatio(15));
    });
    // The line runs under the address, as wide as it.
    layout::make(line, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(address).bottom).offset(heightRatio(5));
        m.leading.trailing.equalTo(address);
        m.height.equalTo(0.5);
        m.bottom.equalToSuperview().offset(-5);
    });
}

void StoreCell::bindData(const StoreData& with) {
    labelTitle()->setText(with.StoreName);
    labelAddress()->setText(with.StoreAddress);
    // A store whose distance is unknown shows none rather than passing for the nearest.
    labelKilometer()->setText(with.km ? std::optional(kilometres(*with.km)) : std::nullopt);
}

}  // namespace quelvo
