#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/Date.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/ViewController.hpp"

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The check-in picker: a month calendar from today on. Done slides the screen away and, once it
// is gone, hands back the day last tapped (the moment the screen was made when none was); Close
// only slides it away. The calendar's look comes from the scene.
class CalendarViewController : public ui::ViewController, public ui::CalendarViewDelegate {
public:
    explicit CalendarViewController(const ui::Coder& coder);

    std::weak_ptr<ui::CalendarView> calendar;
    // Set by the opener; called at most once per Done, after the dismissal.
    std::function<void(const foundation::Date& date)> onDateSelected;
    // The day last tapped.
    foundation::Date date = foundation::Date::now();

    void dismissTapped(const std::shared_ptr<ui::Button>& sender);
    void doneTapped(const std::shared_ptr<ui::Button>& sender);

    // Today and later days only, whatever month they are shown in.
    bool shouldSelect(ui::CalendarView& calendar, const foundation::Date& date,
                      ui::CalendarMonthPosition position) override;
    void didSelect(ui::CalendarView& calendar, const foundation::Date& date, ui::CalendarMonthPosition position) override;

    void viewDidLayoutSubviews() override;

private:
    void updateWeekdayLabels();
};

}  // namespace quelvo
