#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quelvo/Models/Booking/Booking.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"
#include "platform/ui/TableView.hpp"

namespace layout {
class Constraint;
}
namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The signed-in customer's bookings, newest as the server sends them, each with its status; a
// booking not yet cancelled is cancelled with one tap on its cancel label, and the list is then
// asked for again. No message is shown for either request.
class HistoryBookingViewController : public AppNavigationVC,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
public:
    explicit HistoryBookingViewController(const ui::Coder& coder);

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<layout::Constraint> headerHeightConstraint;

    void didTapBack(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override {}

private:
    void setupUI();
    void fetchHistoryData();
    void fetchDeleteData(int64_t id);

    std::vector<Booking> bookings;
};

}  // namespace quelvo
