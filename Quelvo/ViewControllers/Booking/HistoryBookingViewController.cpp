/*
 * Lists the customer's bookings in a table, with this screen acting as both data source and
 * delegate. Loading the screen fetches the list. A cell's cancel sends a delete request and,
 * whatever the answer, fetches the list again. Each answer moves to the main loop before it
 * touches the list or the table, and the loading indicator is shown and hidden there as well.
 */
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Label+Outlet.hpp"
#include "Quelvo/Extensions/Object+Weak.hpp"
#include "Quelvo/Models/Booking/BookingService.hpp"
#include "Quelvo/ViewControllers/Booking/BookingCell.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Nib.hpp"

namespace quelvo {

namespace {

// The booking status value that the cells treat as cancelled.
const char* const cancelledStatus = "2";

}  // namespace

HistoryBookingViewController::HistoryBookingViewController(const ui::Coder& coder) : AppNavigationVC(coder) {
    // The scene brings its own header with the back button.
    setHiddenHeaderView(true);
}

void HistoryBookingViewController::viewDidLoad() {
    AppNavigationVC::viewDidLoad();
    setupUI();
    fetchHistoryData();
}

void HistoryBookingViewController::viewDidLayoutSubviews() {
    AppNavigationVC::viewDidLayoutSubviews();
    // The header is kept 44 below the top safe-area inset, and it is recomputed on each layout
    // pass so it follows that inset. For example, an inset of 47 gives a height of 91.
    if (auto height = headerHeightConstraint.lock()) height->setConstant(view()->safeAreaInsets().top + 44);
}

void HistoryBookingViewController::setupUI() {
    auto table = tableView.lock();
    if (!table) return;
    auto self = std::static_pointer_cast<HistoryBookingViewController>(shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    table->registerNib(ui::Nib("BookingCell"), "BookingCell");
}

void HistoryBookingViewController::fetchHistoryData() {
    auto self = std::static_pointer_cast<HistoryBookingViewController>(shared_from_this());
    // Posted to the main loop, the same way hideLoading is posted when the answer comes.
    dispatch::main().async([self] { self->showLoading(); });
    BookingService::requestHistoryHotels([self](std::optional<std::vector<Booking>> answer) {
        // The list is replaced in the same turn as the table reloads, so no row is ever read
        // from a list that changed under the table.
        dispatch::main().async([self, answer = std::move(answer)] {
            self->hideLoading();
            // A failed request empties the list rather than keeping the earlier rows.
            self->bookings = answer.value_or(std::vector<Booking>{});
            if (auto table = self->tableView.lock()) table->reloadData();
        });
    });
}

void HistoryBookingViewController::fetchDeleteData(int64_t id) {
    auto self = std::static_pointer_cast<HistoryBookingViewController>(shared_from_this());
    dispatch::main().async([self] { self->showLoading(); });
    // The delete answer is ignored. Success or failure, the list is fetched again and shows each
    // booking's status as the server reports it.
    BookingService::requestDeleteBooking({{"BookingId", id}, {"Reason", "Huỷ đặt phòng"}},
                                         [self](std::optional<ResponseMessage>) { self->fetchHistoryData(); });
}

int HistoryBookingViewController::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(bookings.size());
}

std::shared_ptr<ui::TableViewCell> HistoryBookingViewController::cellForRowAt(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BookingCell>(table.dequeueReusableCell("cellBooking", indexPath));
    auto pill = cell ? cell->titleLabel.lock() : nullptr;
    auto cancel = cell ? cell->deleteBookingLabel.lock() : nullptr;
    // A dequeued cell that is not a BookingCell, or that lacks either of the two labels, stops the
    // process.
    if (!pill || !cancel) fatal("HistoryBookingViewController: the cell \"cellBooking\" is no wired BookingCell");
    size_t row = static_cast<size_t>(indexPath.row());
    // A row past the end of the list gets a blank plain cell instead of an out-of-range read.
    if (row >= bookings.size()) return std::make_shared<ui::TableViewCell>();
    const Booking& booking = bookings[row];

    // A missing status counts as not cancelled. Only an exact match with the cancelled value turns
    // the pill red.
    bool cancelled = booking.PartnerBookingStatus.value_or("") == cancelledStatus;
    pill->setText(cancelled ? "Đã huỷ" : "Đặt thành công");
    pill->setBackgroundColor(cancelled ? Colors::tomato() : Colors::colorD7FAE0());
    pill->setTextColor(cancelled ? Colors::white() : Colors::color00AB56());
    // Cancelled bookings hide their cancel label, so a cancel cannot be sent for them from the
    // list.
    cancel->setHidden(cancelled);
    setText(cell->subtitleLabel, booking.BookingName.value_or(""));
    // A booking without an ID shows 0 here, and its cancel callback below does nothing.
    setText(cell->bookingIdLabel, "Mã đặt phòng: " + std::to_string(booking.PartnerBookingID.value_or(0)));
    // Each filling replaces the callback, so a reused cell never acts on an earlier row.
    cell->didDelete = [weak = weakSelf(*this), id = booking.PartnerBookingID] {
        // The weak capture keeps a cell held by the table from keeping the screen alive. A tap
        // after the screen is gone does nothing.
        auto self = weak.lock();
        if (self && id) self->fetchDeleteData(*id);
    };
    return cell;
}

void HistoryBookingViewController::didTapBack(const std::shared_ptr<ui::Button>&) {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quelvo
