#pragma once

#include "platform/ui/TableViewCell.hpp"

#include <memory>
#include <string>

namespace ui {
class StackView;
}  // namespace ui

namespace quelvo {

// What the rows of the address list and of the address chooser share: a card with rounded corners
// and the brand outline, 10 points in from the row's top and bottom and 15 from its sides, holding
// a column of lines 10 points apart. Each row builds its own lines in the column.
class AddressCardCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    virtual const std::shared_ptr<ui::View>& viewContainer();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();

protected:
    // Puts the card in the row; the column is the row's to place.
    void placeCard();

private:
    std::shared_ptr<ui::View> viewContainer_;
    std::shared_ptr<ui::StackView> contentStackView_;
};

}  // namespace quelvo
