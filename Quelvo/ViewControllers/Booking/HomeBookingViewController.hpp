#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "Quelvo/Models/Booking/Hotel.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "platform/foundation/Date.hpp"

namespace ui {
class Button;
class Coder;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class AdsView;

// The booking flow's first screen, which the host shows from the storyboard: the destination, the
// stay, the rooms and guests, the search, the history and two banner blocks. It loads the
// partner's hotels under the loading overlay and takes the first as the destination; its rows open
// the pickers, and a search opens the room list with the answer, whatever it is.
//
// The stay shown is the stay searched: a check-in day picked in the calendar waits until the
// stay-length picker's Done makes the new stay from it, and closing that picker keeps the old one.
class HomeBookingViewController : public AppNavigationVC {
public:
    explicit HomeBookingViewController(const ui::Coder& coder);

    std::weak_ptr<ui::Label> destinationValueLabel;
    std::weak_ptr<ui::Label> checkInDateLabel;
    std::weak_ptr<ui::Label> checkOutTitleLabel;
    std::weak_ptr<ui::Label> nightsCountLabel;
    std::weak_ptr<ui::Label> roomGuestSummaryLabel;
    std::weak_ptr<ui::StackView> destinationStackView;
    std::weak_ptr<ui::StackView> dateSelectionStackView;
    std::weak_ptr<ui::StackView> guestSelectionStackView;
    std::weak_ptr<AdsView> promotionsView;
    std::weak_ptr<AdsView> popularDestinationsView;

    void backAction(const std::shared_ptr<ui::Button>& sender);
    void searchAction(const std::shared_ptr<ui::Button>& sender);
    void historyBookingTapped(const std::shared_ptr<ui::Button>& sender);
    void bookingHistoryAction(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;

private:
    void didTapDestination();
    void didTapDateSelection();
    void didTapStayDurationSelection();
    void didTapGuestSelection();
    void updateDateTexts();
    void updateGuestText();
    void openHistory();

    std::vector<BookingHotel> hotels;
    std::optional<BookingHotel> bookingHotel;
    std::optional<Hotel> hotel;
    // Check-in, check-out and nights, only ever replaced together.
    Stay stay = Stay::starting();
    // The day last picked in the calendar, waiting for the stay-length picker.
    std::optional<foundation::Date> pendingCheckInDate;
    GuestSelection guest;
};

}  // namespace quelvo
