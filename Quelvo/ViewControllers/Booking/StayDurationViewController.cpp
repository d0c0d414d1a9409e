/*
 * Offers stays of one to maxNights nights from the given check-in and hands back the chosen one.
 * generateOptions builds a title and a check-out line for each count using Stay::checkOut. A tap
 * stores the row plus one as selectedNights and redraws the radio images. Done computes the
 * check-out again for that count before calling onDone, and both Done and Close dismiss the sheet.
 */
#include "Quelvo/ViewControllers/Booking/StayDurationViewController.hpp"

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Date+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "Quelvo/ViewControllers/Booking/StayOptionCell.hpp"
#include "platform/ui/Nib.hpp"

namespace quelvo {

StayDurationViewController::StayDurationViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void StayDurationViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        auto self = std::static_pointer_cast<StayDurationViewController>(shared_from_this());
        table->setDataSource(self);
        table->setDelegate(self);
        table->registerNib(ui::Nib("StayOptionCell"), "StayOptionCell");
    }
    // Runs even without a table outlet, and leaves options empty when no check-in was set.
    generateOptions();
}

void StayDurationViewController::generateOptions() {
    options.clear();
    if (checkInDate) {
        // A maxNights of 3 gives up to three rows, with check-outs one, two and three days after
        // check-in.
        for (int64_t nights = 1; nights <= maxNights; ++nights) {
            // The same day arithmetic Done uses, so the marked row shows what Done hands back.
            auto checkOut = Stay::checkOut(*checkInDate, nights);
            // A count the calendar cannot form gets no row.
            if (!checkOut) continue;
            options.push_back({std::to_string(nights) + " đêm", "Trả phòng: " + toString(*checkOut, "dd/MM/yyyy")});
        }
    }
    if (auto table = tableView.lock()) table->reloadData();
}

int StayDurationViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(options.size()); }

std::shared_ptr<ui::TableViewCell> StayDurationViewController::cellForRowAt(ui::TableView& table,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<StayOptionCell>(table.dequeueReusableCell("StayCell", indexPath));
    auto title = cell ? cell->titleLabel.lock() : nullptr;
    auto subtitle = cell ? cell->subtitleLabel.lock() : nullptr;
    auto radio = cell ? cell->radioImageView.lock() : nullptr;
    if (!title || !subtitle || !radio) fatal("StayDurationViewController: the cell \"StayCell\" is no wired StayOptionCell");
    size_t row = static_cast<size_t>(indexPath.row());
    if (row < options.size()) {
        title->setText(options[row].title);
        subtitle->setText(options[row].subtitle);
    }
    // Row 0 stands for one night, so a selectedNights of 2 marks the second row.
    bool marked = static_cast<int64_t>(row) + 1 == selectedNights;
    // The radio images are the host's.
    radio->setImage(getImage(ui::Image{},
                             marked ? "ic_radio_check_button_booking" : "ic_radio_un_check_button_booking", nullptr));
    return cell;
}

void StayDurationViewController::didSelectRowAt(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Only the count is kept; the check-out is worked out again when Done is tapped.
    selectedNights = indexPath.row() + 1;
    table.reloadData();
}

void StayDurationViewController::doneTapped(const std::shared_ptr<ui::Button>&) {
    if (checkInDate && onDone) {
        // Nothing is sent without a check-in, a callback and a check-out the calendar can form;
        // the sheet closes either way.
        if (auto checkOut = Stay::checkOut(*checkInDate, selectedNights)) onDone(selectedNights, *checkOut);
    }
    dismiss(true);
}

void StayDurationViewController::closeTapped(const std::shared_ptr<ui::Button>&) { dismiss(true); }

}  // namespace quelvo
