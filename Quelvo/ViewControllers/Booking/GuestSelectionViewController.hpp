#pragma once

#include <functional>
#include <memory>

#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"
#include "platform/ui/ViewController.hpp"

namespace ui {
class Button;
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// The guest and room picker: three counters between minus and plus. It keeps 1–8 rooms, at least
// one and at most two adults a room (16 at most) and 0–6 children; a tap at a limit does nothing.
// Done hands the edited copy back, then slides the screen away; Close drops the edits.
class GuestSelectionViewController : public ui::ViewController {
public:
    explicit GuestSelectionViewController(const ui::Coder& coder);

    std::weak_ptr<ui::Label> roomLabel;
    std::weak_ptr<ui::Label> adultLabel;
    std::weak_ptr<ui::Label> childLabel;
    std::weak_ptr<ui::Button> decreaseRoomButton;
    std::weak_ptr<ui::Button> increaseRoomButton;
    std::weak_ptr<ui::Button> increaseAdultButton;
    std::weak_ptr<ui::Button> decreaseAdultButton;
    std::weak_ptr<ui::Button> decreaseChildButton;
    std::weak_ptr<ui::Button> increaseChildButton;
    // Set by the opener before presenting; shown as given.
    GuestSelection guestSelection;
    std::function<void(const GuestSelection& selection)> onDone;

    void updateUI();
    void increaseRoom(const std::shared_ptr<ui::Button>& sender);
    void decreaseRoom(const std::shared_ptr<ui::Button>& sender);
    void increaseAdult(const std::shared_ptr<ui::Button>& sender);
    void decreaseAdult(const std::shared_ptr<ui::Button>& sender);
    void increaseChild(const std::shared_ptr<ui::Button>& sender);
    void decreaseChild(const std::shared_ptr<ui::Button>& sender);
    void doneButtonTapped(const std::shared_ptr<ui::Button>& sender);
    void closeTapped(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;
};

}  // namespace quelvo
