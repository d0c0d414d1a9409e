/*
 * Fills the room detail's labels once, when its view loads, from the room and booking info the
 * opener set beforehand. Either button closes the sheet. The prices come from BookingInfo's
 * helpers, and Done runs the opener's callback before dismissing.
 */
#include "Quelvo/ViewControllers/Booking/RoomInfoViewController.hpp"

#include <string>

#include "Quelvo/Extensions/Date+Format.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

RoomInfoViewController::RoomInfoViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void RoomInfoViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
}

void RoomInfoViewController::setupUI() {
    auto guests = BookingInfo::guests(bookingInfo);
    auto hotel = bookingInfo ? bookingInfo->bookingHotel : std::nullopt;
    // A missing hotel or hotel name leaves the label empty.
    setText(hotelNameLabel, hotel && hotel->Name ? *hotel->Name : "");
    setText(guestLabel, BookingInfo::adultsAndChildren(bookingInfo));
    setText(numberOfRoom, std::to_string(guests.rooms));
    setText(roomKindLabel, room && room->roomKind ? *room->roomKind : "");
    // Check-in and check-out in day-month-year form, joined by a spaced dash; when there is no
    // booking info, each conversion receives no date.
    setText(numberOfNightss, toString(bookingInfo ? bookingInfo->checkInDate : std::nullopt, "dd-MM-yyyy") + " - " +
                                 toString(bookingInfo ? bookingInfo->checkOutDate : std::nullopt, "dd-MM-yyyy"));
    setText(priceRoomForOneNightLabel, formatMoneyBooking(BookingInfo::stayPrice(room, bookingInfo)));
    setText(priceRoomLabel, room && room->price ? formatMoneyBooking(*room->price) : "");
    setText(totalMoneyLabel, formatMoneyBooking(BookingInfo::totalPrice(room, bookingInfo)));
}

void RoomInfoViewController::doneTapped(const std::shared_ptr<ui::Button>&) {
    // The callback runs before the dismissal starts, so the opener's push begins while this sheet
    // is still on screen.
    if (onDone) onDone();
    dismiss(true);
}

void RoomInfoViewController::closeTapped(const std::shared_ptr<ui::Button>&) { dismiss(true); }

}  // namespace quelvo
