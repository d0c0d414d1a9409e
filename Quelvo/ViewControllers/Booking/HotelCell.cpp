/*
 * Fills and clears one room row. update copies the shown room and writes its picture, type,
 * guests, kind, amenities and price into the nib's outlets. The book button's action forwards to
 * the didTapBook callback the list sets, and prepareForReuse empties the same outlets so a reused
 * row does not keep the previous room.
 */
#include "Quelvo/ViewControllers/Booking/HotelCell.hpp"

#include <string>

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextView.hpp"

namespace quelvo {

void HotelCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    configView();
}

// A row with no callback set ignores the tap.
void HotelCell::BookingHotel(const std::shared_ptr<ui::Button>&) {
    if (didTapBook) didTapBook();
}

void HotelCell::update(const std::optional<Room>& shown, const BookingInfo& bookingInfo) {
    room = shown;
    const auto& hotel = bookingInfo.bookingHotel;
    // Resolved against the image host, never glued to it: a picture name cannot leave that host.
    std::string picture = room.value_or(Room{}).pictureURL(hotel ? hotel->ImageHost : std::nullopt);
    // With no room a default Room supplies the URL, and the bundled empty image is passed as the
    // placeholder for the load.
    if (auto image = imgHeader.lock())
        loadImage(*image, picture, getImage(ui::Image{}, "img_empty.png", &ui::Bundle::module()));
    // A missing room or room type shows an underscore rather than an empty header.
    setText(lblHeader, room && room->roomType ? *room->roomType : "_");
    setText(lblTotalPerson, BookingInfo::adultsAndChildren(bookingInfo));
    setText(lblType, room ? room->roomKind : std::nullopt);
    if (auto text = txtDescription.lock()) text->setText(room ? room->roomConvinient.value_or("") : "");
    // The price is formatted only when the room has one; otherwise the label gets nothing.
    setText(lblTotalAmount, room && room->price ? std::optional(formatMoneyBooking(*room->price)) : std::nullopt);
}

void HotelCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    room.reset();
    for (const auto& label : {lblHeader, lblTotalPerson, lblType, lblTotalAmount}) setText(label, "");
    if (auto text = txtDescription.lock()) text->setText("");
    // Only the label: the button draws its nib title again on its next layout.
    if (auto button = buttBookingHotel.lock()) button->titleLabel()->setText("");
}

}  // namespace quelvo
