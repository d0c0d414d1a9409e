#pragma once

#include <memory>

#include "platform/ui/Label.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace quelvo {

// A row of the destination picker: the hotel's name. Its look is the nib's and the scene's.
class ListHotelCell : public ui::TableViewCell {
public:
    std::weak_ptr<ui::Label> titleLabel;
};

}  // namespace quelvo
