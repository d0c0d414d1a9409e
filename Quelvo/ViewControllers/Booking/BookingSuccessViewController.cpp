/*
 * Shows the total of an accepted booking and offers three ways out through the navigation stack:
 * pop one screen, pop back to a booking home already on the stack, or push a new history screen.
 * The total is written once at load, from the room and booking info that the form sets before the
 * push.
 */
#include "Quelvo/ViewControllers/Booking/BookingSuccessViewController.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HomeBookingViewController.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

BookingSuccessViewController::BookingSuccessViewController(const ui::Coder& coder) : AppNavigationVC(coder) {
    // The scene brings its own top.
    setHiddenHeaderView(true);
}

void BookingSuccessViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    setupUI();
}

void BookingSuccessViewController::setupUI() {
    // The room and bookingInfo values are read only here, at load, so changes made to them after
    // viewDidLoad are never shown.
    setText(totalMoneyLabel, formatMoneyBooking(BookingInfo::totalPrice(room, bookingInfo)));
}

void BookingSuccessViewController::didTapBack(const std::shared_ptr<ui::Button>&) {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void BookingSuccessViewController::didBackToHome(const std::shared_ptr<ui::Button>&) {
    auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        // The stack is scanned from the root, so the first home found wins. With no home on the
        // stack the tap does nothing.
        if (!std::dynamic_pointer_cast<HomeBookingViewController>(screen)) continue;
        navigation->popToViewController(screen, true);
        return;
    }
}

void BookingSuccessViewController::didTapHistory(const std::shared_ptr<ui::Button>&) {
    BookingStoryboard::push(*this, BookingStoryboard::instantiate<HistoryBookingViewController>(
                                       "HistoryBookingViewController"));
}

}  // namespace quelvo
