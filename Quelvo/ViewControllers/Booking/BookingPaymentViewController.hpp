#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "Quelvo/ViewControllers/Booking/CustomerBookingInfo.hpp"

namespace layout {
class Constraint;
}
namespace ui {
class Button;
class Coder;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

// The booking form: the stay, the room, the signed-in customer's contact and the cancellation
// terms; its book button sends the booking under the loading overlay. An accepted booking pushes
// the success screen; any other outcome shows the failure popup and the form stays as it is.
class BookingPaymentViewController : public AppNavigationVC {
public:
    static constexpr const char* failureMessage = "Đặt phòng thất bại. Quý khách vui lòng thử lại";

    // Takes its contact from the customer record of the moment.
    explicit BookingPaymentViewController(const ui::Coder& coder);

    std::weak_ptr<ui::Label> hotelNamLabel;
    std::weak_ptr<ui::Label> numberOfNightsLabel;
    std::weak_ptr<ui::Label> numberOfRoomsLabel;
    std::weak_ptr<ui::Label> numberOfGuestLabel;
    std::weak_ptr<ui::Label> roomKindLabel;
    std::weak_ptr<ui::Label> dayInLabel;
    std::weak_ptr<ui::Label> dayOutLabel;
    std::weak_ptr<ui::Label> nameLabel;
    std::weak_ptr<ui::Label> phoneLabel;
    std::weak_ptr<ui::Label> emailLabel;
    std::weak_ptr<ui::Label> guestNameLabel;
    std::weak_ptr<ui::Label> roomTypeLabel;
    std::weak_ptr<ui::Label> roomPriceLabel;
    std::weak_ptr<ui::Label> totalPriceBlackLabel;
    std::weak_ptr<ui::Label> totalPriceBlueLabel;
    std::weak_ptr<ui::Label> roomTypeTitleLabel;
    std::weak_ptr<ui::Label> roomRuleLabel;
    std::weak_ptr<ui::StackView> customerStackView;
    std::weak_ptr<layout::Constraint> headerHeightConstraint;

    // Set by the room list before the push.
    std::optional<Room> room;
    std::optional<BookingInfo> bookingInfo;
    CustomerBookingInfo customerBookingInfo;

    void backAction(const std::shared_ptr<ui::Button>& sender);
    void bookingTapped(const std::shared_ptr<ui::Button>& sender);
    // Tapping the contact details changes nothing.
    void didTapCustomerInfo() {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    // The contact, the stay's days and one entry per room, each carrying the chosen room and its
    // share of the guests.
    nlohmann::json bookingParams() const;
    void paymentBooking();
    void pushToSuccess(const std::string& answer);
};

}  // namespace quelvo
