#pragma once

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class CalendarView;

// Where a day shown stands against the month on the page.
enum class CalendarMonthPosition { previous, current, next };

// Hears of the calendar's days; every member is optional.
class CalendarViewDelegate {
public:
    virtual ~CalendarViewDelegate() = default;
    // Asked on each tap of a day; a day refused stays unselected. Yes by default.
    virtual bool shouldSelect(CalendarView& calendar, const foundation::Date& date, CalendarMonthPosition position) {
        return true;
    }
    virtual void didSelect(CalendarView& calendar, const foundation::Date& date, CalendarMonthPosition position) {}
    virtual void currentPageDidChange(CalendarView& calendar) {}
};

// A month on a page: a header with the month's name between previous and next buttons, a row of
// weekday names, and six weeks of days, those of the neighbouring months greyed. A tap on a day asks
// the delegate whether it may be selected; if so it becomes the one selected day and the delegate
// hears of it, and a day of a neighbouring month also turns the page there.
//
// A day is the first moment of its date in the calendar's zone (the device's when the view is made),
// so it compares directly with "the start of today". Each day view has the accessibility identifier
// "yyyy-MM-dd" of its date and shows its day number.
class CalendarView : public View {
public:
    // One day on the page.
    class DayCell : public Label {
    public:
        const foundation::Date& date() const { return date_; }
        CalendarMonthPosition monthPosition() const { return position_; }
        bool isSelected() const { return selected_; }
        bool isToday() const { return today_; }
        bool handleTap(Point point) override;

    private:
        friend class CalendarView;
        foundation::Date date_{0};
        CalendarMonthPosition position_ = CalendarMonthPosition::current;
        bool selected_ = false;
        bool today_ = false;
    };

    static constexpr int daysPerWeek = 7;
    static constexpr int weeksShown = 6;
    static constexpr double headerHeight = 44;
    static constexpr double weekdayHeight = 24;

    explicit CalendarView(const Rect& frame = {});

    // Held weakly.
    std::shared_ptr<CalendarViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CalendarViewDelegate>& delegate) { delegate_ = delegate; }

    // The zone and locale of the days, the month header and the weekday names.
    const foundation::Calendar& calendar() const { return calendar_; }
    void setCalendar(foundation::Calendar calendar);
    // Sets the calendar's locale ("vi_VN").
    void setLocale(const foundation::Locale& locale);
    // The month header's pattern; "MMMM yyyy" by default ("'Tháng' MM yyyy" reads "Tháng 03 2025").
    const std::string& headerDateFormat() const { return headerDateFormat_; }
    void setHeaderDateFormat(std::string pattern);
    // The weekday of the first column: 1 (Sunday, the default) … 7 (Saturday).
    int firstWeekday() const { return firstWeekday_; }
    void setFirstWeekday(int weekday);

    // The month on the page: the first moment of its first day.
    foundation::Date currentPage() const { return currentPage_; }
    // Turns to the month holding the date; the delegate hears of a change of month.
    void setCurrentPage(const foundation::Date& date);
    void showNextMonth();
    void showPreviousMonth();

    // The day selected, or none. Selecting in code asks and tells the delegate nothing and keeps the page.
    const std::optional<foundation::Date>& selectedDate() const { return selectedDate_; }
    void select(const std::optional<foundation::Date>& date);

    // The weekday names, one label per column in display order. They show the locale's short names
    // whenever the locale or the first weekday changes, and keep whatever a screen writes in between.
    const std::vector<std::shared_ptr<Label>>& weekdayLabels() const { return weekdayLabels_; }
    const std::shared_ptr<Label>& headerLabel() const { return headerLabel_; }
    const std::shared_ptr<Button>& previousButton() const { return previousButton_; }
    const std::shared_ptr<Button>& nextButton() const { return nextButton_; }
    // The six weeks on the page, first row first.
    const std::vector<std::shared_ptr<DayCell>>& dayCells() const { return dayCells_; }

    // ---- Look; none means the default.
    void setHeaderTitleColor(std::shared_ptr<const Color> color);
    void setWeekdayTextColor(std::shared_ptr<const Color> color);
    void setTitleDefaultColor(std::shared_ptr<const Color> color);
    void setTitlePlaceholderColor(std::shared_ptr<const Color> color);
    void setTitleSelectionColor(std::shared_ptr<const Color> color);
    void setSelectionColor(std::shared_ptr<const Color> color);
    void setTodayColor(std::shared_ptr<const Color> color);

    void layoutSubviews() override;

private:
    void dayTapped(DayCell& cell);
    void reloadDays();
    void restyleDays();
    void relabelWeekdays();
    // Shows the month holding the date; the delegate hears of a new month when `notify` is set.
    void turnTo(const foundation::Date& date, bool notify);

    std::weak_ptr<CalendarViewDelegate> delegate_;
    foundation::Calendar calendar_;
    std::string headerDateFormat_ = "MMMM yyyy";
    int firstWeekday_ = 1;
    foundation::Date currentPage_{0};
    bool pageSet_ = false;
    std::optional<foundation::Date> selectedDate_;

    std::shared_ptr<Label> headerLabel_;
    std::shared_ptr<Button> previousButton_;
    std::shared_ptr<Button> nextButton_;
    std::vector<std::shared_ptr<Label>> weekdayLabels_;
    std::vector<std::shared_ptr<DayCell>> dayCells_;

    std::shared_ptr<const Color> headerTitleColor_;
    std::shared_ptr<const Color> weekdayTextColor_;
    std::shared_ptr<const Color> titleDefaultColor_;
    std::shared_ptr<const Color> titlePlaceholderColor_;
    std::shared_ptr<const Color> titleSelectionColor_;
    std::shared_ptr<const Color> selectionColor_;
    std::shared_ptr<const Color> todayColor_;
};

}  // namespace ui
