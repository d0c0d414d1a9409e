#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "platform/ui/ViewController.hpp"

namespace ui {
class Button;
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// The room detail: one offer for the search, with its unit price, the price of one room for the
// whole stay and the total. Done asks the opener for the booking form, then slides away.
class RoomInfoViewController : public ui::ViewController {
public:
    explicit RoomInfoViewController(const ui::Coder& coder);

    std::weak_ptr<ui::ImageView> imageRoom;
    std::weak_ptr<ui::Label> hotelNameLabel;
    std::weak_ptr<ui::Label> guestLabel;
    std::weak_ptr<ui::Label> roomKindLabel;
    // The stay's dates, not a count.
    std::weak_ptr<ui::Label> numberOfNightss;
    std::weak_ptr<ui::Label> numberOfRoom;
    std::weak_ptr<ui::Label> priceRoomLabel;
    // One room for the whole stay.
    std::weak_ptr<ui::Label> priceRoomForOneNightLabel;
    std::weak_ptr<ui::Label> totalMoneyLabel;
    // Set by the opener before presenting; shown once, when the view loads.
    std::optional<Room> room;
    std::optional<BookingInfo> bookingInfo;
    std::function<void()> onDone;

    void doneTapped(const std::shared_ptr<ui::Button>& sender);
    void closeTapped(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;

private:
    void setupUI();
};

}  // namespace quelvo
