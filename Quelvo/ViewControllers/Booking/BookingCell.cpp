/*
 * Finishes a booking-history row loaded from the nib. Both labels get 10-point side insets, the
 * cancel label turns tomato red, and its taps go through didTapDelete to the didDelete closure.
 */
#include "Quelvo/ViewControllers/Booking/BookingCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Object+Weak.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"

namespace quelvo {

void BookingCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    const ui::EdgeInsets insets{0, 10, 0, 10};
    if (auto pill = titleLabel.lock()) pill->setEdgeInset(insets);
    auto cancel = deleteBookingLabel.lock();
    if (!cancel) return;
    cancel->setBackgroundColor(Colors::tomato());
    cancel->setEdgeInset(insets);
    // The label takes touches because the nib says so.
    cancel->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak = weakSelf(*this)](ui::GestureRecognizer&) {
            // If the lock fails, the tap is ignored.
            if (auto self = weak.lock()) self->didTapDelete();
        }));
}

void BookingCell::didTapDelete() {
    if (didDelete) didDelete();
}

}  // namespace quelvo
