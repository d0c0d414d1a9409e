#pragma once

#include "platform/ui/ViewController.hpp"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

namespace host {

// The bank's own home screen: its name and two entries, the shop and the hotel booking.
class TorvaneHomeViewController : public ui::ViewController {
public:
    std::function<void()> didTapShop;
    std::function<void()> didTapBooking;

    void viewDidLoad() override;
    // The bank draws its own top, so the navigation bar stays hidden on its screens.
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<ui::Button> makeEntry(const char* title, std::function<void()> TorvaneHomeViewController::*action);
};

}  // namespace host
