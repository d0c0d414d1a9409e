/*
 * Shows the rooms of one search as a table under the hotel's name and the stay's counts.
 * configLayout runs once from viewDidLoad: it copies the hotel's available rooms into rooms and
 * wires the table, so the rows reflect the hotel as it was then. A row's book callback records the
 * tapped room and presents the room detail, and the detail's Done callback pushes the booking form
 * with that room and the same booking info. The header's height is reset from the safe area on
 * every layout pass.
 */
#include "Quelvo/ViewControllers/Booking/ListRoomlViewController.hpp"

#include <string>

#include "Quelvo/Extensions/Object+Weak.hpp"
#include "Quelvo/ViewControllers/Booking/BookingPaymentViewController.hpp"
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "Quelvo/ViewControllers/Booking/HotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/RoomInfoViewController.hpp"
#include "platform/foundation/UnicodeText.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Nib.hpp"

namespace quelvo {

ListRoomlViewController::ListRoomlViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void ListRoomlViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    configLayout();
}

void ListRoomlViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // Safe-area top plus a 44-point bar, redone on each layout so the header follows inset
    // changes; a top inset of 47 gives 91.
    if (auto height = headerHeightConstraint.lock()) height->setConstant(view()->safeAreaInsets().top + 44);
}

void ListRoomlViewController::configLayout() {
    // The header shows nothing when the booking info or its hotel is absent; otherwise it shows
    // the name uppercased.
    auto name = bookingInfo && bookingInfo->bookingHotel ? bookingInfo->bookingHotel->Name : std::nullopt;
    if (auto label = lblHeader.lock())
        label->setText(name ? std::optional(foundation::uppercased(*name)) : std::nullopt);
    // The counts come from BookingInfo's static helpers, which take the optional booking info as
    // it is.
    auto guests = BookingInfo::guests(bookingInfo);
    if (auto label = numberOfNightLabel.lock()) label->setText(std::to_string(BookingInfo::nights(bookingInfo)));
    if (auto label = numberOfRoomLabel.lock()) label->setText(std::to_string(guests.rooms));
    if (auto label = numberAdultLabel.lock()) label->setText(std::to_string(guests.adults));
    // A hotel without an available-room list gives an empty table rather than a failure.
    rooms = hotel && hotel->availableRoom ? *hotel->availableRoom : std::vector<Room>{};

    auto table = hotelTable.lock();
    // Without the table outlet the labels are still filled, but no rows are wired.
    if (!table) return;
    auto self = std::static_pointer_cast<ListRoomlViewController>(shared_from_this());
    table->setDelegate(self);
    table->setDataSource(self);
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table->setTableFooterView(std::make_shared<ui::View>(ui::Rect{0, 0, 0, 1}));
    table->registerNib(ui::Nib("HotelCell"), "HotelCell");
    table->reloadData();
}

int ListRoomlViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(rooms.size()); }

std::shared_ptr<ui::TableViewCell> ListRoomlViewController::cellForRowAt(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<HotelCell>(table.dequeueReusableCell("HotelCell", indexPath));
    size_t row = static_cast<size_t>(indexPath.row());
    // A plain empty cell comes back when the dequeued cell is not a HotelCell, the booking info is
    // missing or the row is past the rooms, so the table always receives a cell.
    if (!cell || !bookingInfo || row >= rooms.size()) return std::make_shared<ui::TableViewCell>();
    cell->update(rooms[row], *bookingInfo);
    // The callback holds the list weakly and its own copy of the room. A tap therefore books the
    // room the row showed when it was configured and does not keep the list alive.
    cell->didTapBook = [weak = weakSelf(*this), tapped = rooms[row]] {
        auto self = weak.lock();
        if (!self) return;
        self->room = tapped;
        self->presentRoomDetail();
    };
    return cell;
}

std::shared_ptr<ui::View> ListRoomlViewController::viewForHeaderInSection(ui::TableView&, int) {
    auto header = std::make_shared<ui::View>();
    auto label = std::make_shared<ui::Label>();
    // The label shows only the hotel name, bold at its current size; the 10-point insets inside
    // the 40-point header leave 20 points for the text.
    if (bookingInfo && bookingInfo->bookingHotel) label->setText(bookingInfo->bookingHotel->Name);
    label->setFont(ui::Font::boldSystemFont(label->font().pointSize()));
    header->addSubview(label);
    layout::make(label, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(10);
        m.bottom.equalToSuperview().offset(-10);
        m.leading.equalToSuperview().offset(10);
        m.trailing.equalToSuperview().offset(-10);
    });
    return header;
}

void ListRoomlViewController::presentRoomDetail() {
    auto detail = BookingStoryboard::instantiate<RoomInfoViewController>("RoomInfoViewController");
    // When the storyboard gives no detail controller, the tap is dropped.
    if (!detail) return;
    detail->room = room;
    detail->bookingInfo = bookingInfo;
    // The weak capture means that once the list has been popped, Done only dismisses the detail.
    detail->onDone = [weak = weakSelf(*this)] {
        if (auto self = weak.lock()) self->pushToPaymentBooking();
    };
    BookingStoryboard::presentModally(*this, detail);
}

void ListRoomlViewController::pushToPaymentBooking() {
    auto form = BookingStoryboard::instantiate<BookingPaymentViewController>("BookingPaymentViewController");
    if (!form) return;
    // This is the last tapped room, set by the row callback before the detail was shown.
    form->room = room;
    form->bookingInfo = bookingInfo;
    BookingStoryboard::push(*this, form);
}

void ListRoomlViewController::didTapBack(const std::shared_ptr<ui::Button>&) {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

// Behaves exactly like the back button.
void ListRoomlViewController::homeBookingBackAction(const std::shared_ptr<ui::Button>& sender) { didTapBack(sender); }

}  // namespace quelvo
