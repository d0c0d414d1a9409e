/*
 * Shows one month as a fixed grid of day cells under a header with previous and next buttons and a
 * row of weekday names. The current page is the first day of the shown month. turnTo moves the
 * page, and reloadDays refills each cell's date, month position and text. restyleDays then
 * recolours the cells from the selection, today and the colour settings. A tap on a cell goes up
 * to the view, which asks and tells its delegate. Child views are attached on the first layout
 * pass.
 */
#include "platform/ui/CalendarView.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

using foundation::Calendar;
using foundation::Date;

namespace {

std::shared_ptr<const Color> orDefault(const std::shared_ptr<const Color>& color,
                                       const std::shared_ptr<const Color>& fallback) {
    return color ? color : fallback;
}

// The date's text in the calendar's zone, with its locale or a fixed one.
std::string format(const Calendar& calendar, const Date& date, const std::string& pattern,
                   std::optional<foundation::Locale> locale = std::nullopt) {
    foundation::DateFormatter formatter;
    formatter.setCalendar(calendar);
    formatter.setTimeZone(calendar.timeZone());
    formatter.setLocale(locale.value_or(calendar.locale()));
    formatter.setDateFormat(pattern);
    return formatter.string(date);
}

}  // namespace

bool CalendarView::DayCell::handleTap(Point) {
    // A cell outside a calendar view still takes the tap but does nothing with it.
    if (auto calendar = std::dynamic_pointer_cast<CalendarView>(superview())) calendar->dayTapped(*this);
    return true;
}

CalendarView::CalendarView(const Rect& frame)
    : View(frame),
      calendar_(Calendar::current()),
      headerLabel_(std::make_shared<Label>()),
      previousButton_(std::make_shared<Button>()),
      nextButton_(std::make_shared<Button>()) {
    headerLabel_->setTextAlignment(TextAlignment::center);
    headerLabel_->setFont(Font::boldSystemFont(17));
    previousButton_->setTitle("‹");
    nextButton_->setTitle("›");
    previousButton_->setAccessibilityIdentifier("calendar.previousMonth");
    nextButton_->setAccessibilityIdentifier("calendar.nextMonth");
    for (int column = 0; column < daysPerWeek; ++column) {
        auto label = std::make_shared<Label>();
        label->setTextAlignment(TextAlignment::center);
        label->setFont(Font::systemFont(13));
        weekdayLabels_.push_back(std::move(label));
    }
    for (int index = 0; index < daysPerWeek * weeksShown; ++index) {
        auto cell = std::make_shared<DayCell>();
        cell->setTextAlignment(TextAlignment::center);
        // Unlike a plain label, a day takes taps.
        cell->setUserInteractionEnabled(true);
        dayCells_.push_back(std::move(cell));
    }
    // Passes false, so no delegate is told about the first page.
    turnTo(Date::now(), false);
    relabelWeekdays();
}

void CalendarView::setCalendar(Calendar calendar) {
    calendar_ = std::move(calendar);
    relabelWeekdays();
    // The same moment may start another month in another zone.
    turnTo(currentPage_, true);
    // Still needed when the page stays the same, because turnTo then returns before reloading.
    reloadDays();
}

void CalendarView::setLocale(const foundation::Locale& locale) {
    calendar_.setLocale(locale);
    relabelWeekdays();
    reloadDays();
}

void CalendarView::setHeaderDateFormat(std::string pattern) {
    headerDateFormat_ = std::move(pattern);
    reloadDays();
}

void CalendarView::setFirstWeekday(int weekday) {
    // Weekdays count from 1, and out-of-range values are clamped into 1…daysPerWeek; e.g. 0
    // becomes 1.
    firstWeekday_ = std::clamp(weekday, 1, daysPerWeek);
    relabelWeekdays();
    reloadDays();
}

void CalendarView::setCurrentPage(const Date& date) { turnTo(date, true); }

void CalendarView::turnTo(const Date& date, bool notify) {
    int year = calendar_.component(Calendar::Component::year, date);
    int month = calendar_.component(Calendar::Component::month, date);
    auto first = calendar_.date(year, month, 1);
    // Any moment snaps to the first of its month in the calendar's zone; an unchanged page returns
    // early without reloading or notifying.
    if (!first || (pageSet_ && *first == currentPage_)) return;
    currentPage_ = *first;
    pageSet_ = true;
    reloadDays();
    // Notifies after reloading, so the delegate sees the new cells.
    if (auto listener = delegate(); listener && notify) listener->currentPageDidChange(*this);
}

void CalendarView::showNextMonth() {
    // If no date can be made one month on, the page stays where it is.
    if (auto next = calendar_.date(Calendar::Component::month, 1, currentPage_)) setCurrentPage(*next);
}

void CalendarView::showPreviousMonth() {
    if (auto previous = calendar_.date(Calendar::Component::month, -1, currentPage_)) setCurrentPage(*previous);
}

void CalendarView::select(const std::optional<Date>& date) {
    // Stored as the start of its day so it compares equal to a cell's date; passing none clears
    // the selection.
    selectedDate_ = date ? std::optional<Date>(calendar_.startOfDay(*date)) : std::nullopt;
    restyleDays();
}

void CalendarView::dayTapped(DayCell& cell) {
    // A copy: turning the page below refills the cell.
    const Date date = cell.date_;
    const CalendarMonthPosition position = cell.position_;
    auto listener = delegate();
    // The delegate may veto the selection; with no delegate, every tap selects.
    if (listener && !listener->shouldSelect(*this, date, position)) return;
    selectedDate_ = date;
    // A greyed day from a neighbouring month first turns the page to that month.
    if (position != CalendarMonthPosition::current) setCurrentPage(date);
    restyleDays();
    if (listener) listener->didSelect(*this, date, position);
}

void CalendarView::relabelWeekdays() {
    auto names = calendar_.shortStandaloneWeekdaySymbols();
    for (int column = 0; column < daysPerWeek; ++column) {
        // Maps a column to a weekday index counted from the first weekday; e.g. with daysPerWeek
        // 7, firstWeekday 2 and column 6 give (1 + 6) % 7 = 0, the first name.
        size_t weekday = size_t((firstWeekday_ - 1 + column) % daysPerWeek);
        // A missing name leaves the label empty instead of reading past the list.
        weekdayLabels_[column]->setText(weekday < names.size() ? names[weekday] : std::string());
    }
}

void CalendarView::reloadDays() {
    const int year = calendar_.component(Calendar::Component::year, currentPage_);
    const int month = calendar_.component(Calendar::Component::month, currentPage_);
    // Counts the cells before the 1st that belong to the previous month; adding daysPerWeek keeps
    // it non-negative, e.g. weekday 1 with firstWeekday 2 gives (1 − 2 + 7) % 7 = 6.
    const int leading = (calendar_.component(Calendar::Component::weekday, currentPage_) - firstWeekday_ +
                         daysPerWeek) % daysPerWeek;
    // Falls back to the page's first day if stepping back fails.
    const Date start = calendar_.date(Calendar::Component::day, -leading, currentPage_).value_or(currentPage_);
    // A fixed POSIX locale keeps the identifiers' digits the same whatever the user's locale.
    const foundation::Locale digits("en_US_POSIX");
    for (size_t index = 0; index < dayCells_.size(); ++index) {
        auto& cell = *dayCells_[index];
        // Each day from the page's first cell, so a short or long day before it moves nothing.
        auto day = calendar_.date(Calendar::Component::day, int(index), start).value_or(start);
        cell.date_ = calendar_.startOfDay(day);
        int cellYear = calendar_.component(Calendar::Component::year, cell.date_);
        int cellMonth = calendar_.component(Calendar::Component::month, cell.date_);
        // Compares the year, then the month: earlier months are previous and later ones next.
        cell.position_ = cellYear == year && cellMonth == month         ? CalendarMonthPosition::current
                         : (cellYear < year || (cellYear == year && cellMonth < month)) ? CalendarMonthPosition::previous
                                                                                          : CalendarMonthPosition::next;
        cell.setText(std::to_string(calendar_.component(Calendar::Component::day, cell.date_)));
        // Identifiers take the yyyy-MM-dd form, so a day can be found by its date.
        cell.setAccessibilityIdentifier(format(calendar_, cell.date_, "yyyy-MM-dd", digits));
    }
    headerLabel_->setText(format(calendar_, currentPage_, headerDateFormat_));
    restyleDays();
    setNeedsLayout();
}

void CalendarView::restyleDays() {
    // Today is recomputed on each pass, so a restyle after midnight moves the mark.
    const Date today = calendar_.startOfDay(Date::now());
    for (auto& cell : dayCells_) {
        cell->selected_ = selectedDate_ && *selectedDate_ == cell->date_;
        cell->today_ = cell->date_ == today;
        std::shared_ptr<const Color> text =
            cell->position_ == CalendarMonthPosition::current ? orDefault(titleDefaultColor_, Color::black())
                                                              : orDefault(titlePlaceholderColor_, Color::lightGray());
        // Text colour priority: selection over today over month position.
        if (cell->today_) text = orDefault(todayColor_, Color::red());
        if (cell->selected_) text = orDefault(titleSelectionColor_, Color::white());
        cell->setTextColor(text);
        // Only a selected cell gets a background; every other cell has it cleared.
        cell->setBackgroundColor(cell->selected_ ? orDefault(selectionColor_, Color::systemBlue()) : nullptr);
        // A selected cell becomes a circle, or a pill when it is not square, from its current
        // frame, so this depends on layout having set the frames.
        cell->layer().setCornerRadius(cell->selected_ ? std::min(cell->frame().size.width, cell->frame().size.height) / 2
                                                      : 0);
    }
}

void CalendarView::setHeaderTitleColor(std::shared_ptr<const Color> color) {
    headerTitleColor_ = std::move(color);
    // For the buttons, a null colour brings back their default title colour.
    headerLabel_->setTextColor(headerTitleColor_);
    previousButton_->setTitleColor(headerTitleColor_);
    nextButton_->setTitleColor(headerTitleColor_);
}

void CalendarView::setWeekdayTextColor(std::shared_ptr<const Color> color) {
    weekdayTextColor_ = std::move(color);
    for (auto& label : weekdayLabels_) label->setTextColor(weekdayTextColor_);
}

void CalendarView::setTitleDefaultColor(std::shared_ptr<const Color> color) {
    titleDefaultColor_ = std::move(color);
    restyleDays();
}

void CalendarView::setTitlePlaceholderColor(std::shared_ptr<const Color> color) {
    titlePlaceholderColor_ = std::move(color);
    restyleDays();
}

void CalendarView::setTitleSelectionColor(std::shared_ptr<const Color> color) {
    titleSelectionColor_ = std::move(color);
    restyleDays();
}

void CalendarView::setSelectionColor(std::shared_ptr<const Color> color) {
    selectionColor_ = std::move(color);
    restyleDays();
}

void CalendarView::setTodayColor(std::shared_ptr<const Color> color) {
    todayColor_ = std::move(color);
    restyleDays();
}

void CalendarView::layoutSubviews() {
    // The parts join the tree once the view is owned: a view under construction cannot be a parent.
    if (subviews().empty()) {
        addSubview(headerLabel_);
        addSubview(previousButton_);
        addSubview(nextButton_);
        // Captures the view weakly, so the buttons it owns do not keep it alive.
        previousButton_->addTarget(ControlEvent::touchUpInside, [weak = weak_from_this()] {
            if (auto self = std::static_pointer_cast<CalendarView>(weak.lock())) self->showPreviousMonth();
        });
        nextButton_->addTarget(ControlEvent::touchUpInside, [weak = weak_from_this()] {
            if (auto self = std::static_pointer_cast<CalendarView>(weak.lock())) self->showNextMonth();
        });
        for (auto& label : weekdayLabels_) addSubview(label);
        for (auto& cell : dayCells_) addSubview(cell);
    }
    const double width = bounds().size.width;
    const double column = width / daysPerWeek;
    // The header spans the middle columns and the buttons the first and last; e.g. width 350 with
    // 7 columns gives 50-point buttons and a 250-point label.
    headerLabel_->setFrame({column, 0, width - 2 * column, headerHeight});
    previousButton_->setFrame({0, 0, column, headerHeight});
    nextButton_->setFrame({width - column, 0, column, headerHeight});
    for (int index = 0; index < daysPerWeek; ++index)
        weekdayLabels_[index]->setFrame({index * column, headerHeight, column, weekdayHeight});
    const double top = headerHeight + weekdayHeight;
    // Rows share the height left under the header and weekday row, never less than zero.
    const double row = std::max(0.0, bounds().size.height - top) / weeksShown;
    for (size_t index = 0; index < dayCells_.size(); ++index) {
        double x = double(index % daysPerWeek) * column, y = top + double(index / daysPerWeek) * row;
        // Edges are floored and sizes taken between floored edges, so neighbouring cells meet
        // without gaps or overlaps; e.g. x from 42.86 to 85.71 gives 42 with width 43.
        dayCells_[index]->setFrame({std::floor(x), std::floor(y), std::floor(x + column) - std::floor(x),
                                    std::floor(y + row) - std::floor(y)});
    }
    // Today may have moved on since the last pass.
    restyleDays();
}

}  // namespace ui
