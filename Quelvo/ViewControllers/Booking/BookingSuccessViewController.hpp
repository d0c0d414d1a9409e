#pragma once

#include <memory>
#include <optional>

#include "Quelvo/Models/Booking/Room.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"

namespace ui {
class Button;
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// An accepted booking: its total, and the ways back to the form, back to the booking home, or
// on to the history.
class BookingSuccessViewController : public AppNavigationVC {
public:
    explicit BookingSuccessViewController(const ui::Coder& coder);

    std::weak_ptr<ui::Label> totalMoneyLabel;
    // Set by the booking form before the push.
    std::optional<Room> room;
    std::optional<BookingInfo> bookingInfo;

    void didTapBack(const std::shared_ptr<ui::Button>& sender);
    // Back to the booking home nearest the root of the stack, when there is one.
    void didBackToHome(const std::shared_ptr<ui::Button>& sender);
    void didTapHistory(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;

private:
    void setupUI();
};

}  // namespace quelvo
