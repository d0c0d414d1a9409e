// The month calendar: its page of days, the may-select question, selection and paging.
#include "ControlsFixture.hpp"

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>

namespace controls_test {
namespace {

using foundation::Date;
using ui::CalendarMonthPosition;

// Answers as the check-in screen does: days from the start of today on; records what it hears.
class CheckInRule : public ui::CalendarViewDelegate {
public:
    // Counts every question so tests can check how many taps reached the delegate; allows dates at
    // or after the start of today by the current calendar, with now read from the test's frozen
    // clock.
    bool shouldSelect(ui::CalendarView&, const Date& date, CalendarMonthPosition) override {
        ++questions;
        return date >= foundation::Calendar::current().startOfDay(Date::now());
    }
    void didSelect(ui::CalendarView& calendar, const Date& date, CalendarMonthPosition position) override {
        // Records the date as local time in the calendar's zone plus the tapped cell's month
        // position, e.g. "2025-03-10 00:00 current".
        selected.push_back(text(calendar, date) + " " + name(position));
    }
    // Records the header after each page change, giving the sequence of months shown.
    void currentPageDidChange(ui::CalendarView& calendar) override { pages.push_back(calendar.headerLabel()->text().value_or("")); }

    // Formats in the calendar's time zone so the recorded text is local time there.
    static std::string text(ui::CalendarView& calendar, const Date& date) {
        foundation::DateFormatter formatter;
        formatter.setTimeZone(calendar.calendar().timeZone());
        formatter.setDateFormat("yyyy-MM-dd HH:mm");
        return formatter.string(date);
    }
    static const char* name(CalendarMonthPosition position) {
        // Any position that is neither current nor previous is named next.
        return position == CalendarMonthPosition::current ? "current"
               : position == CalendarMonthPosition::previous ? "previous" : "next";
    }

    int questions = 0;
    std::vector<std::string> selected;
    std::vector<std::string> pages;
};

class CalendarViewTest : public ControlsFixture {
protected:
    // The device in the zone, the clock at the local time, and a calendar on screen.
    void start(const std::string& zone, const std::string& localTime) {
        // Fails the test at once if the zone name is not known.
        ASSERT_TRUE(foundation::TimeZone::setCurrent(zone));
        foundation::Locale::setCurrent(foundation::Locale("vi_VN"));
        // Freezes the clock at the given local time; emplacing again later replaces it with a new
        // frozen time.
        clock.emplace(moment(localTime).timeIntervalSince1970());
        calendar = place(std::make_shared<ui::CalendarView>(), {0, 100, 375, 360});
        calendar->setHeaderDateFormat("'Tháng' MM yyyy");
        calendar->setDelegate(rule);
        // Lets the first layout and page set-up finish before any cell is read.
        driver->runUntilIdle();
    }
    // Parses with no zone set on the formatter, so it reads local time in the current zone that
    // start sets first; a failed parse fails the test and falls back to Date(0) so the test can go
    // on.
    static Date moment(const std::string& localTime) {
        foundation::DateFormatter formatter;
        formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
        auto date = formatter.date(localTime);
        EXPECT_TRUE(date) << localTime;
        return date.value_or(Date(0));
    }
    std::string header() const { return calendar->headerLabel()->text().value_or(""); }
    std::vector<std::string> weekdays() const {
        std::vector<std::string> names;
        for (const auto& label : calendar->weekdayLabels()) names.push_back(label->text().value_or(""));
        return names;
    }

    // Empty until start freezes the clock.
    std::optional<foundation::Clock::Frozen> clock;
    std::shared_ptr<ui::CalendarView> calendar;
    std::shared_ptr<CheckInRule> rule = std::make_shared<CheckInRule>();
};

TEST_F(CalendarViewTest, APageIsSixWeeksAroundTheMonthFromTheFirstWeekday) {
    start("Asia/Ho_Chi_Minh", "2025-03-10 09:30:00");
    EXPECT_EQ(header(), "Tháng 03 2025");
    const auto& cells = calendar->dayCells();
    // Six weeks of seven days.
    ASSERT_EQ(cells.size(), 42u);
    // 1 March 2025 is a Saturday: the page opens on Sunday 23 February.
    EXPECT_EQ(cells.front()->accessibilityIdentifier(), "2025-02-23");
    EXPECT_EQ(cells.front()->monthPosition(), CalendarMonthPosition::previous);
    // Saturday is the seventh column with Sunday first, so index 6.
    EXPECT_EQ(cells[6]->accessibilityIdentifier(), "2025-03-01");
    EXPECT_EQ(cells[6]->text(), "1");
    EXPECT_EQ(cells[6]->monthPosition(), CalendarMonthPosition::current);
    // 23 February plus 41 days is 5 April.
    EXPECT_EQ(cells.back()->accessibilityIdentifier(), "2025-04-05");
    EXPECT_EQ(cells.back()->monthPosition(), CalendarMonthPosition::next);
    // Index 6 is 1 March, so index 15 is the 10th, today.
    EXPECT_TRUE(cells[15]->isToday());
    EXPECT_EQ(cells[6]->date(), moment("2025-03-01 00:00:00")) << "a day is its first moment";
    EXPECT_EQ(weekdays().front(), "CN") << "the locale's own names, Sunday first";
    calendar->setLocale(foundation::Locale("en_US"));
    EXPECT_EQ(weekdays(), (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));

    // A screen's own names stay through layout passes.
    const std::vector<std::string> renamed = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
    // Renames the labels by hand; the layout pass below must not overwrite them.
    for (size_t i = 0; i < renamed.size(); ++i) calendar->weekdayLabels()[i]->setText(renamed[i]);
    calendar->setNeedsLayout();
    driver->runUntilIdle();
    EXPECT_EQ(weekdays(), renamed);
    // The renamed labels are also found by the driver's text search.
    EXPECT_TRUE(driver->findByText("T7"));

    // First weekday 2 is Monday: the labels are rebuilt in the locale's names, Monday first, and
    // the page opens on Monday 24 February.
    calendar->setFirstWeekday(2);
    EXPECT_EQ(weekdays().front(), "Mon");
    EXPECT_EQ(calendar->dayCells().front()->accessibilityIdentifier(), "2025-02-24");
}

TEST_F(CalendarViewTest, OnlyDaysTheDelegateAllowsAreSelectedAroundMidnight) {
    // One second before midnight on the 10th.
    start("Asia/Ho_Chi_Minh", "2025-03-10 23:59:59");
    driver->tapIdentifier("2025-03-09");
    EXPECT_FALSE(calendar->selectedDate()) << "yesterday is refused";
    driver->tapIdentifier("2025-03-10");
    EXPECT_EQ(rule->selected, (std::vector<std::string>{"2025-03-10 00:00 current"}));
    // Index 15 is the 10th on this page, as in the test above.
    EXPECT_TRUE(calendar->dayCells()[15]->isSelected());

    // The clock moves to midnight, so the 10th is now yesterday.
    clock.emplace(moment("2025-03-11 00:00:00").timeIntervalSince1970());
    driver->tapIdentifier("2025-03-10");
    driver->tapIdentifier("2025-03-11");
    // Four questions: the 9th and 10th before midnight, the 10th and 11th after; only the 10th
    // before and the 11th after were allowed.
    EXPECT_EQ(rule->questions, 4);
    EXPECT_EQ(rule->selected.back(), "2025-03-11 00:00 current") << "at midnight the day before is refused";
    EXPECT_EQ(rule->selected.size(), 2u);
}

TEST_F(CalendarViewTest, ADayWhoseMidnightIsSkippedStartsAtItsFirstMoment) {
    // Clocks go from 00:00 straight to 01:00 on 9 March 2025 in Havana.
    start("America/Havana", "2025-03-09 01:30:00");
    driver->tapIdentifier("2025-03-09");
    // The day's first moment is 01:00, since 00:00 does not occur that day in this zone.
    EXPECT_EQ(rule->selected, (std::vector<std::string>{"2025-03-09 01:00 current"}));
    EXPECT_EQ(*calendar->selectedDate(), foundation::Calendar::current().startOfDay(Date::now()));
    // Index 14 is 9 March on this page, which opens on Sunday 23 February.
    EXPECT_EQ(calendar->dayCells()[14]->date(), *calendar->selectedDate());
    EXPECT_EQ(calendar->dayCells()[15]->accessibilityIdentifier(), "2025-03-10") << "the days after it stay in place";
    // The following day starts at its usual midnight.
    EXPECT_EQ(CheckInRule::text(*calendar, calendar->dayCells()[15]->date()), "2025-03-10 00:00");
}

TEST_F(CalendarViewTest, PagesTurnByTheButtonsAndByADayOfANeighbouringMonth) {
    start("Asia/Ho_Chi_Minh", "2025-12-20 10:00:00");
    // Each button tap turns the page and is reported through currentPageDidChange.
    driver->tapIdentifier("calendar.nextMonth");
    EXPECT_EQ(header(), "Tháng 01 2026");
    driver->tapIdentifier("calendar.previousMonth");
    driver->tapIdentifier("calendar.previousMonth");
    EXPECT_EQ(header(), "Tháng 11 2025");
    // 1 December is shown as a day of the next month, but before today: refused, the page stays.
    driver->tapIdentifier("2025-12-01");
    EXPECT_EQ(header(), "Tháng 11 2025");
    // The delegate refused 1 December, so there was neither a selection nor a page change.
    EXPECT_EQ(rule->selected, std::vector<std::string>{});
    // A day of the next month that may be selected turns the page there.
    driver->tapIdentifier("calendar.nextMonth");
    // On the December page, 2 January sits among the next-month days at the end; being after today
    // it is allowed, and the page moves to January.
    driver->tapIdentifier("2026-01-02");
    EXPECT_EQ(header(), "Tháng 01 2026");
    EXPECT_EQ(rule->selected, (std::vector<std::string>{"2026-01-02 00:00 next"}));
    // Five page changes: next, previous, previous, next by button, then next by the tapped day.
    EXPECT_EQ(rule->pages,
              (std::vector<std::string>{"Tháng 01 2026", "Tháng 12 2025", "Tháng 11 2025", "Tháng 12 2025", "Tháng 01 2026"}));

    // Selecting in code tells nobody.
    calendar->select(moment("2026-01-05 18:00:00"));
    // A selection made in code is stored as the start of that day, not at 18:00.
    EXPECT_EQ(CheckInRule::text(*calendar, *calendar->selectedDate()), "2026-01-05 00:00");
    EXPECT_EQ(rule->selected.size(), 1u);
}

}  // namespace
}  // namespace controls_test
