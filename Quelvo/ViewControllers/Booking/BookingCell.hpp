#pragma once

#include <functional>
#include <memory>

#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// A row of the booking history: the status pill, the booking's name and number, and the cancel
// label, whose tap the history hears of. The history fills every text and colour.
class BookingCell : public ui::TableViewCell {
public:
    std::weak_ptr<PaddingLabel> titleLabel;
    std::weak_ptr<ui::Label> subtitleLabel;
    std::weak_ptr<ui::Label> bookingIdLabel;
    std::weak_ptr<ui::ImageView> imageRoom;
    std::weak_ptr<PaddingLabel> deleteBookingLabel;
    std::function<void()> didDelete;

    void didTapDelete();

    void awakeFromNib() override;
};

}  // namespace quelvo
