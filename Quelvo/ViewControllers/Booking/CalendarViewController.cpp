/*
 * Backs the check-in picker. The calendar view asks it which days may be chosen and reports each
 * tap into date, and Done hands that day to the opener only once the dismissal has finished.
 */
#include "Quelvo/ViewControllers/Booking/CalendarViewController.hpp"

#include <array>

#include "Quelvo/Extensions/Date+Format.hpp"

namespace quelvo {

CalendarViewController::CalendarViewController(const ui::Coder& coder) : ui::ViewController(coder) {}

void CalendarViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    updateWeekdayLabels();
}

// The calendar's weeks begin on Sunday.
void CalendarViewController::updateWeekdayLabels() {
    // These are set again on every layout pass. When the calendar has fewer than seven weekday
    // labels, only the first ones get names.
    static const std::array<const char*, 7> names = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
    auto view = calendar.lock();
    if (!view) return;
    const auto& labels = view->weekdayLabels();
    for (size_t i = 0; i < labels.size() && i < names.size(); ++i) labels[i]->setText(names[i]);
}

bool CalendarViewController::shouldSelect(ui::CalendarView&, const foundation::Date& day, ui::CalendarMonthPosition) {
    return day >= removeTime(foundation::Date::now());
}

void CalendarViewController::didSelect(ui::CalendarView&, const foundation::Date& day, ui::CalendarMonthPosition) {
    date = day;
}

void CalendarViewController::doneTapped(const std::shared_ptr<ui::Button>&) {
    // The strong capture keeps the screen and its date alive until the callback runs after the
    // dismissal.
    auto self = std::static_pointer_cast<CalendarViewController>(shared_from_this());
    dismiss(true, [self] {
        if (self->onDateSelected) self->onDateSelected(self->date);
    });
}

void CalendarViewController::dismissTapped(const std::shared_ptr<ui::Button>&) { dismiss(true); }

}  // namespace quelvo
