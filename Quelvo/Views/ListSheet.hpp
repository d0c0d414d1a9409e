#pragma once

#include "platform/ui/Button.hpp"
#include "platform/ui/ViewController.hpp"

#include <memory>
#include <string>

namespace ui {
class TableView;
class View;
}  // namespace ui

namespace quelvo {

class PaddingLabel;

// The look the module's list pickers share (the store picker, the payment-method popup): a white
// sheet at the bottom of a dimmed screen with the close icon at its top left, a title pill centred
// at its top and the list below the title down to the sheet's bottom.
struct ListSheet {
    std::shared_ptr<ui::View> dimmedBackgroundView;
    std::shared_ptr<ui::View> contentAlertView;
    std::shared_ptr<ui::Button> cancelButton;
    std::shared_ptr<PaddingLabel> labelTitle;
    std::shared_ptr<ui::TableView> tableView;
};

// The parts, styled: the popup card and dimming layer every popup has, the "ic_close" button, the
// title pill (white bold 16 on the brand colour, 10 points of margin on each side) and a plain
// table without separators that always bounces.
ListSheet makeListSheet(const std::string& title);
// Adds the parts to the popup's view and lays them out, the sheet `height` design points tall
// (scaled by the screen height). A tap on the dimmed part does nothing.
void layOutListSheet(ui::View& view, const ListSheet& sheet, double height);

// The close button runs the popup's didCancel with itself while both exist.
template <typename Popup>
void addCancelAction(const ListSheet& sheet, Popup& popup) {
    std::weak_ptr<ui::ViewController> weak = popup.weak_from_this();
    sheet.cancelButton->addTarget(ui::ControlEvent::touchUpInside, [weak, sender = std::weak_ptr(sheet.cancelButton)] {
        auto owner = std::static_pointer_cast<Popup>(weak.lock());
        if (auto button = sender.lock(); owner && button) owner->didCancel(*button);
    });
}

}  // namespace quelvo
