/*
 * Runs the booking home. It loads the hotel list and takes the first hotel as the destination. The
 * user then changes destination, check-in, stay length and guests through modal pickers, which
 * report back through callbacks that hold a weak reference to this screen. bookingHotel, stay and
 * guest are the shared state that the pickers write and the search reads. The search posts these
 * choices, and its answer pushes the room list with a BookingInfo built from them. Both history
 * buttons push the history screen.
 */
#include "Quelvo/ViewControllers/Booking/HomeBookingViewController.hpp"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Extensions/Date+Format.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "Quelvo/Extensions/Object+Weak.hpp"
#include "Quelvo/Models/Booking/BookingService.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "Quelvo/ViewControllers/Booking/CalendarViewController.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelectionViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/ListRoomlViewController.hpp"
#include "Quelvo/ViewControllers/Booking/SelectHotelViewController.hpp"
#include "Quelvo/ViewControllers/Booking/StayDurationViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

HomeBookingViewController::HomeBookingViewController(const ui::Coder& coder) : AppNavigationVC(coder) {
    // The scene brings its own header, captions and buttons.
    setHiddenHeaderView(true);
}

void HomeBookingViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    // Read once: the blocks stay as they are while the screen lives, and a banner tap does nothing.
    if (auto ads = promotionsView.lock()) ads->setupUIForBooking(CommonService::shared().getBanners(), "Ưu đãi");
    if (auto ads = popularDestinationsView.lock())
        ads->setupUIForBooking(CommonService::shared().getBanners7(), "Điểm đến phổ biến");

    // Builds a recognizer that calls the given member function on this screen while the screen
    // lives. The weak capture keeps the rows' recognizers from holding the screen.
    auto onTap = [weak = weakSelf(*this)](void (HomeBookingViewController::*action)()) {
        return std::make_shared<ui::TapGestureRecognizer>([weak, action](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) ((*self).*action)();
        });
    };
    if (auto row = destinationStackView.lock())
        row->addGestureRecognizer(onTap(&HomeBookingViewController::didTapDestination));
    if (auto row = dateSelectionStackView.lock())
        row->addGestureRecognizer(onTap(&HomeBookingViewController::didTapDateSelection));
    if (auto row = guestSelectionStackView.lock())
        row->addGestureRecognizer(onTap(&HomeBookingViewController::didTapGuestSelection));

    // Hidden again only when the hotel list answers, whether the request succeeds or fails.
    showLoading();
    auto self = std::static_pointer_cast<HomeBookingViewController>(shared_from_this());
    BookingService::requestGetHotels([self](std::optional<std::vector<BookingHotel>> answer) {
        dispatch::main().async([self, answer = std::move(answer)] {
            self->hideLoading();
            self->hotels = answer.value_or(std::vector<BookingHotel>{});
            // An empty or failed list leaves no destination. A later search then sends an empty
            // hotelCode.
            self->bookingHotel = self->hotels.empty() ? std::nullopt : std::optional(self->hotels.front());
            setText(self->destinationValueLabel, self->bookingHotel ? self->bookingHotel->Name : std::nullopt);
        });
    });
    // The date texts come from the initial stay right away, without waiting for the hotel answer.
    updateDateTexts();
}

void HomeBookingViewController::updateDateTexts() {
    setText(checkInDateLabel, toString(stay.checkInDate, "EEEE, dd/MM/yyyy"));
    setText(checkOutTitleLabel, toString(stay.checkOutDate, "EEEE, dd/MM/yyyy"));
    setText(nightsCountLabel, std::to_string(stay.numberOfNight) + " đêm");
}

void HomeBookingViewController::updateGuestText() {
    setText(roomGuestSummaryLabel, std::to_string(guest.rooms) + " phòng, " + guest.adultsAndChildren());
}

void HomeBookingViewController::didTapDestination() {
    auto picker = BookingStoryboard::instantiate<SelectHotelViewController>("SelectHotelViewController");
    if (!picker) return;
    // The picker gets the list as it was loaded. If it is opened before the hotel answer arrives,
    // the list is empty.
    picker->hotels = hotels;
    picker->onDone = [weak = weakSelf(*this)](const BookingHotel& chosen) {
        auto self = weak.lock();
        if (!self) return;
        self->bookingHotel = chosen;
        setText(self->destinationValueLabel, chosen.Name);
    };
    BookingStoryboard::presentModally(*this, picker);
}

void HomeBookingViewController::didTapDateSelection() {
    auto picker = BookingStoryboard::instantiate<CalendarViewController>("CalendarViewController");
    if (!picker) return;
    // The calendar calls back once it is gone, so the stay-length picker can come up at once.
    picker->onDateSelected = [weak = weakSelf(*this)](const foundation::Date& date) {
        auto self = weak.lock();
        if (!self) return;
        // The day is held aside instead of going into stay, so closing the duration picker without
        // Done leaves the current stay as it was. The held day stays set until a duration Done, so
        // a later duration picker opens from it.
        self->pendingCheckInDate = date;
        self->didTapStayDurationSelection();
    };
    BookingStoryboard::presentModally(*this, picker);
}

void HomeBookingViewController::didTapStayDurationSelection() {
    auto picker = BookingStoryboard::instantiate<StayDurationViewController>("StayDurationViewController");
    if (!picker) return;
    // Without a held calendar day, the picker starts from the current check-in.
    picker->checkInDate = pendingCheckInDate.value_or(stay.checkInDate);
    // checkIn is captured when the picker opens, so the stay uses that day even if
    // pendingCheckInDate changes later. The picker's own date argument is ignored.
    picker->onDone = [weak = weakSelf(*this), checkIn = *picker->checkInDate](int64_t nights, const foundation::Date&) {
        auto self = weak.lock();
        if (!self) return;
        // The check-out day is the one the picker showed: both come from the same day arithmetic.
        if (auto made = Stay::make(checkIn, nights)) self->stay = *made;
        self->pendingCheckInDate.reset();
        self->updateDateTexts();
    };
    BookingStoryboard::presentModally(*this, picker);
}

void HomeBookingViewController::didTapGuestSelection() {
    auto picker = BookingStoryboard::instantiate<GuestSelectionViewController>("GuestSelectionViewController");
    if (!picker) return;
    // The picker edits its own copy, so guest changes only through onDone.
    picker->guestSelection = guest;
    picker->onDone = [weak = weakSelf(*this)](const GuestSelection& selection) {
        auto self = weak.lock();
        if (!self) return;
        self->guest = selection;
        self->updateGuestText();
    };
    BookingStoryboard::presentModally(*this, picker);
}

void HomeBookingViewController::searchAction(const std::shared_ptr<ui::Button>&) {
    showLoading();
    // With no destination, or a destination without a code, hotelCode is sent empty. Children and
    // the per-room split are not sent; only adults and rooms are.
    nlohmann::json params = {{"hotelCode", bookingHotel && bookingHotel->Code ? *bookingHotel->Code : ""},
                             {"dayIn", toString(stay.checkInDate, "yyyy-MM-dd")},
                             {"dayOut", toString(stay.checkOutDate, "yyyy-MM-dd")},
                             {"countGuest", guest.adults},
                             {"countRoom", guest.rooms}};
    auto self = std::static_pointer_cast<HomeBookingViewController>(shared_from_this());
    BookingService::requestSearchHotels(params, [self](std::optional<Hotel> answer) {
        dispatch::main().async([self, answer = std::move(answer)] {
            self->hideLoading();
            // A failed search stores no hotel, and the room list is still pushed with that empty
            // value.
            self->hotel = answer;
            auto list = BookingStoryboard::instantiate<ListRoomlViewController>("ListRoomlViewController");
            if (!list) return;
            list->hotel = self->hotel;
            // The BookingInfo is built from the state at answer time, so a picker change made
            // while the search was running is included.
            list->bookingInfo = BookingInfo::make(self->stay, self->bookingHotel, self->guest, self->hotel);
            BookingStoryboard::push(*self, list);
        });
    });
}

// If the scene's screen is not a HistoryBookingViewController, instantiate gives null, and push
// then does nothing.
void HomeBookingViewController::openHistory() {
    BookingStoryboard::push(*this, BookingStoryboard::instantiate<HistoryBookingViewController>(
                                       "HistoryBookingViewController"));
}

void HomeBookingViewController::historyBookingTapped(const std::shared_ptr<ui::Button>&) { openHistory(); }

void HomeBookingViewController::bookingHistoryAction(const std::shared_ptr<ui::Button>&) { openHistory(); }

void HomeBookingViewController::backAction(const std::shared_ptr<ui::Button>&) {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quelvo
