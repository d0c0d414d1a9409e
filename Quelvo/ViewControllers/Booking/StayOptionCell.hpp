#pragma once

#include <memory>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace quelvo {

// A row of the stay-length list, filled by the list: nights, check-out day and the radio mark.
class StayOptionCell : public ui::TableViewCell {
public:
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> subtitleLabel;
    std::weak_ptr<ui::ImageView> radioImageView;
};

}  // namespace quelvo
