/*
 * Runs the booking form. setupUI fills the labels from room, bookingInfo and the user record, and
 * bookingParams turns the same data into the JSON that paymentBooking sends. The reply is handled
 * on the main loop: the loading overlay is hidden, then either the failure popup shows or
 * pushToSuccess hands bookingInfo and room to the success screen. setupUI reads room and
 * bookingInfo only once, in viewDidLoad, while bookingParams reads them at tap time.
 */
#include "Quelvo/ViewControllers/Booking/BookingPaymentViewController.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/Date+Format.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Booking/BookingService.hpp"
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "Quelvo/ViewControllers/Booking/BookingSuccessViewController.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

namespace {

CustomerBookingInfo currentCustomer() {
    // This is read once at construction, but setupUI reads the record again for the labels. So
    // what is shown and what is sent can differ if the record changes in between.
    auto customer = UserService::shared().getDataUser();
    return CustomerBookingInfo{customer.FullName, customer.getPhone(), customer.getEmail()};
}

}  // namespace

BookingPaymentViewController::BookingPaymentViewController(const ui::Coder& coder)
    : AppNavigationVC(coder), customerBookingInfo(currentCustomer()) {
    // The scene brings its own header with the back button.
    setHiddenHeaderView(true);
}

void BookingPaymentViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    setupUI();
}

void BookingPaymentViewController::viewDidLayoutSubviews() {
    AppNavigationVC::viewDidLayoutSubviews();
    // Recomputed on every layout pass; a top inset of 47 gives a header 91 high.
    if (auto height = headerHeightConstraint.lock()) height->setConstant(view()->safeAreaInsets().top + 44);
}

void BookingPaymentViewController::setupUI() {
    // A missing search counts as one night and the default GuestSelection. Missing dates go to
    // toString as nullopt.
    auto guests = BookingInfo::guests(bookingInfo);
    int64_t nights = BookingInfo::nights(bookingInfo);
    std::string dayIn = toString(bookingInfo ? bookingInfo->checkInDate : std::nullopt, "dd-MM-yyyy");
    std::string dayOut = toString(bookingInfo ? bookingInfo->checkOutDate : std::nullopt, "dd-MM-yyyy");
    auto customer = UserService::shared().getDataUser();
    std::optional<std::string> roomType = room ? room->roomType : std::nullopt;
    // Example: 500,000 a night × 2 nights × 3 rooms = 3,000,000, shown in both total labels.
    std::string total = formatMoneyBooking(BookingInfo::totalPrice(room, bookingInfo));

    setText(hotelNamLabel, bookingInfo && bookingInfo->bookingHotel ? bookingInfo->bookingHotel->Name : std::nullopt);
    setText(roomTypeTitleLabel, roomType);
    setText(numberOfNightsLabel, std::to_string(nights) + " đêm");
    setText(numberOfRoomsLabel, std::to_string(guests.rooms) + " phòng");
    setText(numberOfGuestLabel, std::to_string(guests.adults) + " người lớn");
    setText(roomKindLabel, room ? room->roomKind : std::nullopt);
    setText(dayInLabel, dayIn + " (15:00 - 03:00)");
    setText(dayOutLabel, dayOut + " (trước 11:00)");
    setText(guestNameLabel, customer.FullName);
    setText(nameLabel, customer.FullName);
    setText(phoneLabel, customer.getPhone());
    setText(emailLabel, customer.getEmail());
    setText(roomTypeLabel, roomType);
    // The one-night price is shown only when the room has one; otherwise the label gets nullopt.
    setText(roomPriceLabel, room && room->price ? std::optional(formatMoney(*room->price)) : std::nullopt);
    setText(totalPriceBlackLabel, total);
    setText(totalPriceBlueLabel, total);
    setText(roomRuleLabel, "Áp dụng chính sách hủy phòng\nMiễn phí hủy trước " + dayIn +
                               " 14:00. Nếu hủy hoặc sửa đổi sau " + dayOut + " 14:01, phí hủy đặt phòng sẽ được tính.");

    if (auto stack = customerStackView.lock()) {
        // Only a weak pointer is captured, so the recognizer on the stack does not keep the
        // controller alive.
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        stack->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
            if (auto self = std::static_pointer_cast<BookingPaymentViewController>(weak.lock())) self->didTapCustomerInfo();
        }));
    }
}

nlohmann::json BookingPaymentViewController::bookingParams() const {
    // Without a search the form books one room for one adult and one child.
    GuestSelection guests = bookingInfo && bookingInfo->guest ? *bookingInfo->guest : GuestSelection{1, 1, 1};
    std::string arrival = toString(bookingInfo ? bookingInfo->checkInDate : std::nullopt, "yyyy-MM-dd");
    std::string checkout = toString(bookingInfo ? bookingInfo->checkOutDate : std::nullopt, "yyyy-MM-dd");
    // With no room, each entry carries price 0, codes 0 and an empty type name.
    Room chosen = room.value_or(Room{});

    auto details = nlohmann::json::array();
    // Every guest chosen goes to some room: none dropped, none made up.
    for (const auto& share : guests.guestsPerRoom()) {
        // Each entry sends the room's one-night price, not the total shown on screen, and a fixed
        // arrival time of 14:00.
        details.push_back({{"adult", share.adults},
                           {"child", share.children},
                           {"arrivalDate", arrival},
                           {"arrivalTime", "14:00"},
                           {"checkoutDate", checkout},
                           {"price", chosen.price.value_or(0.0)},
                           {"roomKind", chosen.roomKindCode.value_or(0)},
                           {"roomKindName", ""},
                           {"roomType", chosen.roomTypeCode.value_or(0)},
                           {"roomTypeName", chosen.roomType.value_or("")}});
    }
    // Missing contact fields go out as empty strings, and the note is always empty.
    return {{"bookingName", customerBookingInfo.bookingName.value_or("")},
            {"arrivalDate", arrival},
            {"checkoutDate", checkout},
            {"contact", customerBookingInfo.contact.value_or("")},
            {"note", ""},
            {"email", customerBookingInfo.email.value_or("")},
            {"roomDetails", std::move(details)}};
}

void BookingPaymentViewController::bookingTapped(const std::shared_ptr<ui::Button>&) { paymentBooking(); }

void BookingPaymentViewController::paymentBooking() {
    showLoading();
    // The strong pointer keeps the controller alive until the reply is handled, even if it is
    // popped meanwhile. shared_from_this requires that a shared_ptr already owns the controller.
    auto self = std::static_pointer_cast<BookingPaymentViewController>(shared_from_this());
    BookingService::requestPaymentBooking(bookingParams(), [self](std::optional<std::string> answer) {
        // The overlay and navigation work run on the main loop, whatever thread delivers the
        // reply.
        dispatch::main().async([self, answer = std::move(answer)] {
            self->hideLoading();
            // An absent answer is the only failure; any present string, even an empty one, counts
            // as accepted.
            if (!answer) {
                CommonPopup::showAlertOnlyOk(failureMessage, std::string());
                return;
            }
            self->pushToSuccess(*answer);
        });
    });
}

void BookingPaymentViewController::pushToSuccess(const std::string&) {
    auto success = BookingStoryboard::instantiate<BookingSuccessViewController>("BookingSuccessViewController");
    // If the scene cannot be made, nothing happens, and the loading overlay is already hidden by
    // then.
    if (!success) return;
    success->bookingInfo = bookingInfo;
    success->room = room;
    BookingStoryboard::push(*this, success);
}

void BookingPaymentViewController::backAction(const std::shared_ptr<ui::Button>&) {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quelvo
