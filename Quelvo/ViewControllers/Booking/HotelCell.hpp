#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace ui

namespace quelvo {

// A row of the room list: the room's picture, type, the guests searched for, kind, amenities and
// price for one room and one night, and a book button the list hears of. Laid out by its nib.
class HotelCell : public ui::TableViewCell {
public:
    std::optional<Room> room;
    std::weak_ptr<ui::Label> lblTotalPerson;
    std::weak_ptr<ui::Label> lblHeader;
    std::weak_ptr<ui::Label> lblType;
    std::weak_ptr<ui::Button> buttBookingHotel;
    std::weak_ptr<ui::TextView> txtDescription;
    std::weak_ptr<ui::ImageView> imgHeader;
    std::weak_ptr<ui::Label> lblTotalAmount;

    // The book button's action.
    void BookingHotel(const std::shared_ptr<ui::Button>& sender);
    std::function<void()> didTapBook;

    void configView() {}
    void update(const std::optional<Room>& room, const BookingInfo& bookingInfo);

    void awakeFromNib() override;
    void prepareForReuse() override;
};

}  // namespace quelvo
