#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Quelvo/Models/Booking/Hotel.hpp"
#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

namespace layout {
class Constraint;
}
namespace ui {
class Button;
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// The rooms a search found, under the destination's name and the stay's counts. A room's book
// button shows the room detail over the list; confirming there pushes the booking form.
class ListRoomlViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
public:
    explicit ListRoomlViewController(const ui::Coder& coder);

    std::weak_ptr<ui::Label> lblHeader;
    std::weak_ptr<ui::Label> lblcalender;
    std::weak_ptr<ui::TableView> hotelTable;
    std::weak_ptr<ui::Label> lblNight;
    std::weak_ptr<ui::Label> lblRoom;
    std::weak_ptr<ui::Label> lblPerson;
    std::weak_ptr<ui::Label> numberOfNightLabel;
    std::weak_ptr<ui::Label> numberOfRoomLabel;
    std::weak_ptr<ui::Label> numberAdultLabel;
    std::weak_ptr<layout::Constraint> headerHeightConstraint;
    // Fixed when the view loads, in the answer's order.
    std::vector<Room> rooms;
    // Set by the opener before the push.
    std::optional<Hotel> hotel;
    // The room whose book button was tapped last.
    std::optional<Room> room;
    std::optional<BookingInfo> bookingInfo;

    void configLayout();
    void didTapBack(const std::shared_ptr<ui::Button>& sender);
    void homeBookingBackAction(const std::shared_ptr<ui::Button>& sender);
    void pushToPaymentBooking();
    void presentRoomDetail();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int numberOfSections(ui::TableView& tableView) override { return 1; }
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override { return 40; }
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
};

}  // namespace quelvo
