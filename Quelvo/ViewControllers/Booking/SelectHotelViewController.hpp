#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The destination picker: the partner's hotels by name. A row closes the sheet and, once it is
// gone, hands its hotel to the opener; Close only closes.
class SelectHotelViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    explicit SelectHotelViewController(const ui::Coder& coder);

    std::weak_ptr<ui::TableView> tableView;
    // Set by the opener before presenting.
    std::vector<BookingHotel> hotels;
    std::function<void(const BookingHotel& hotel)> onDone;

    void closeTapped(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
};

}  // namespace quelvo
