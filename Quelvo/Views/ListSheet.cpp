/*
 * Builds the shared list-sheet look in two steps. makeListSheet makes and styles the parts, still
 * detached; layOutListSheet then adds them to a popup's view and pins them. The close button's
 * action is wired afterwards by addCancelAction.
 */
#include "Quelvo/Views/ListSheet.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "Quelvo/Views/PopupViews.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/TableView.hpp"

namespace quelvo {

ListSheet makeListSheet(const std::string& title) {
    auto button = std::make_shared<ui::Button>();
    button->setImage(requiredImage("ic_close"));

    auto label = std::make_shared<PaddingLabel>();
    label->setText(title);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setTextColor(Colors::white());
    label->setBackgroundColor(Colors::mainColor());
    label->setFont(ui::Font::boldSystemFont(16));
    // Because PaddingLabel adds its insets to its intrinsic size, the pill is the title's width
    // plus 20 points, so a short title gives a narrow pill.
    label->setEdgeInset({0, 10, 0, 10});
    label->layer().setCornerRadius(5);
    label->setClipsToBounds(true);

    auto table = std::make_shared<ui::TableView>();
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table->setAlwaysBounceVertical(true);
    return {makeDimmedBackground(), makePopupCard(), button, label, table};
}

void layOutListSheet(ui::View& view, const ListSheet& sheet, double height) {
    addSubviews(view, {sheet.dimmedBackgroundView, sheet.contentAlertView});
    addSubviews(*sheet.contentAlertView, {sheet.cancelButton, sheet.labelTitle, sheet.tableView});
    layout::make(sheet.dimmedBackgroundView, [](layout::Maker& m) { m.edges.equalToSuperview(); });
    layout::make(sheet.contentAlertView, [&](layout::Maker& m) {
        m.bottom.leading.trailing.equalToSuperview();
        // The sheet is pinned to the bottom edge at full width; a height of 400 gives
        // heightRatio(400).
        m.height.equalTo(heightRatio(height));
    });
    layout::make(sheet.cancelButton, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().inset(heightRatio(15));
        m.width.height.equalTo(heightRatio(25));
    });
    layout::make(sheet.labelTitle, [](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.top.equalToSuperview().inset(heightRatio(10));
        m.height.equalTo(heightRatio(40));
    });
    layout::make(sheet.tableView, [&](layout::Maker& m) {
        // The title sits heightRatio(10) below the card's top and is heightRatio(40) tall, so the
        // list starts 10 + 40 + 10 scaled points below the card's top.
        m.top.equalTo(layout::anchor(sheet.labelTitle).bottom).offset(heightRatio(10));
        m.bottom.leading.trailing.equalToSuperview();
    });
}

}  // namespace quelvo
