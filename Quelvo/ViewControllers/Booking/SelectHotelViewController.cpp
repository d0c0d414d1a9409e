/*
 * Lists the opener's hotels by name and reports the chosen one. viewDidLoad wires the table to
 * this controller, and each row reads from hotels by index. A selection dismisses the sheet and
 * only afterwards calls onDone with a copy of that hotel; Close dismisses without calling it.
 */
#include "Quelvo/ViewControllers/Booking/SelectHotelViewController.hpp"

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/ViewControllers/Booking/ListHotelCell.hpp"
#include "platform/ui/Nib.hpp"

namespace quelvo {

SelectHotelViewController::SelectHotelViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void SelectHotelViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    auto self = std::static_pointer_cast<SelectHotelViewController>(shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    table->registerNib(ui::Nib("ListHotelCell"), "ListHotelCell");
}

int SelectHotelViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(hotels.size()); }

std::shared_ptr<ui::TableViewCell> SelectHotelViewController::cellForRowAt(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ListHotelCell>(table.dequeueReusableCell("ListCell", indexPath));
    auto title = cell ? cell->titleLabel.lock() : nullptr;
    // A missing or wrongly typed cell is passed to fatal rather than returned as a blank row.
    if (!title) fatal("SelectHotelViewController: the cell \"ListCell\" is no ListHotelCell with a titleLabel");
    size_t row = static_cast<size_t>(indexPath.row());
    // A row past the list gets no name.
    title->setText(row < hotels.size() ? hotels[row].Name : std::nullopt);
    return cell;
}

void SelectHotelViewController::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    size_t row = static_cast<size_t>(indexPath.row());
    // Out-of-range rows are ignored, and the sheet stays open.
    if (row >= hotels.size()) return;
    // The completion keeps the sheet alive so that its callback still runs once it is gone.
    auto self = std::static_pointer_cast<SelectHotelViewController>(shared_from_this());
    // The hotel is copied into the completion, so a later change to hotels cannot alter what the
    // opener receives.
    dismiss(true, [self, hotel = hotels[row]] {
        if (self->onDone) self->onDone(hotel);
    });
}

void SelectHotelViewController::closeTapped(const std::shared_ptr<ui::Button>&) { dismiss(true); }

}  // namespace quelvo
