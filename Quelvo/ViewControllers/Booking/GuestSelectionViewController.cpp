/*
 * Runs the guest and room picker. Each plus or minus tap edits the guestSelection copy, then moves
 * the other counter when needed so that adults stay between rooms and twice rooms. After that it
 * redraws all three counts and all six button images from the copy. Done hands the copy to onDone
 * before the dismissal starts.
 */
#include "Quelvo/ViewControllers/Booking/GuestSelectionViewController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Quelvo/Extensions/Image+Named.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

namespace {

void setCount(const std::weak_ptr<ui::Label>& label, int64_t count) {
    if (auto shown = label.lock()) shown->setText(std::to_string(count));
}

// The plain image at the counter's limit, the blue one while the button still acts.
void setButtonImage(const std::weak_ptr<ui::Button>& button, const char* name, bool atLimit) {
    auto shown = button.lock();
    if (!shown) return;
    // For example, "ic_plus_booking" stays as it is at the limit and becomes
    // "ic_plus_booking_blue" below it.
    std::string image = atLimit ? name : std::string(name) + "_blue";
    shown->setImage(getImage(ui::Image{}, image, &ui::Bundle::module()));
}

}  // namespace

GuestSelectionViewController::GuestSelectionViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void GuestSelectionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    updateUI();
}

void GuestSelectionViewController::updateUI() {
    const auto& counts = guestSelection;
    setCount(roomLabel, counts.rooms);
    setCount(adultLabel, counts.adults);
    setCount(childLabel, counts.children);
    setButtonImage(decreaseRoomButton, "ic_minus_booking", counts.rooms == 1);
    setButtonImage(decreaseAdultButton, "ic_minus_booking", counts.adults == 1);
    setButtonImage(decreaseChildButton, "ic_minus_booking", counts.children == 0);
    setButtonImage(increaseRoomButton, "ic_plus_booking", counts.rooms == GuestSelection::maxRooms);
    setButtonImage(increaseAdultButton, "ic_plus_booking", counts.adults == GuestSelection::maxAdults);
    setButtonImage(increaseChildButton, "ic_plus_booking", counts.children == GuestSelection::maxChildren);
}

void GuestSelectionViewController::increaseRoom(const std::shared_ptr<ui::Button>&) {
    auto& counts = guestSelection;
    if (counts.rooms >= GuestSelection::maxRooms) return;
    counts.rooms += 1;
    // Each room needs at least one adult. Going from 3 rooms with 2 adults to 4 rooms raises
    // adults to 4. The maxAdults cap never applies, because 8 rooms need only 8 adults.
    if (counts.adults < counts.rooms) counts.adults = std::min(counts.rooms, GuestSelection::maxAdults);
    updateUI();
}

void GuestSelectionViewController::decreaseRoom(const std::shared_ptr<ui::Button>&) {
    auto& counts = guestSelection;
    if (counts.rooms <= 1) return;
    counts.rooms -= 1;
    // Each room holds at most two adults. With 5 adults, going from 3 rooms to 2 rooms drops
    // adults to 4.
    if (counts.adults > 2 * counts.rooms) counts.adults = 2 * counts.rooms;
    updateUI();
}

void GuestSelectionViewController::increaseAdult(const std::shared_ptr<ui::Button>&) {
    auto& counts = guestSelection;
    if (counts.adults >= GuestSelection::maxAdults) return;
    counts.adults += 1;
    // This is the number of rooms needed at two adults a room, rounded up. For example, 7 adults
    // need 4 rooms, so 3 rooms become 4. At 16 adults it comes to exactly 8, the room limit.
    auto needed = static_cast<int64_t>(std::ceil(static_cast<double>(counts.adults) / 2.0));
    if (counts.rooms < needed) counts.rooms = std::min(needed, GuestSelection::maxRooms);
    updateUI();
}

void GuestSelectionViewController::decreaseAdult(const std::shared_ptr<ui::Button>&) {
    auto& counts = guestSelection;
    if (counts.adults <= 1) return;
    counts.adults -= 1;
    // One room fewer is enough here, because adults fall by only one per tap. For example, 3 rooms
    // with 3 adults going to 2 adults leaves 2 rooms.
    if (counts.adults < counts.rooms) counts.rooms -= 1;
    updateUI();
}

void GuestSelectionViewController::increaseChild(const std::shared_ptr<ui::Button>&) {
    if (guestSelection.children >= GuestSelection::maxChildren) return;
    guestSelection.children += 1;
    updateUI();
}

void GuestSelectionViewController::decreaseChild(const std::shared_ptr<ui::Button>&) {
    if (guestSelection.children <= 0) return;
    guestSelection.children -= 1;
    updateUI();
}

void GuestSelectionViewController::doneButtonTapped(const std::shared_ptr<ui::Button>&) {
    // The opener receives the choice before the dismissal starts, not after it as with the
    // calendar.
    if (onDone) onDone(guestSelection);
    dismiss(true);
}

void GuestSelectionViewController::closeTapped(const std::shared_ptr<ui::Button>&) { dismiss(true); }

}  // namespace quelvo
