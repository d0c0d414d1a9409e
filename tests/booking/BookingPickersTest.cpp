// The four pickers the booking home opens: destination, check-in day, stay length, guests and rooms.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/ViewControllers/Booking/CalendarViewController.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelectionViewController.hpp"
#include "Quelvo/ViewControllers/Booking/SelectHotelViewController.hpp"
#include "Quelvo/ViewControllers/Booking/StayDurationViewController.hpp"
#include "Quelvo/ViewControllers/Booking/StayOptionCell.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/TableView.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

namespace bookingtest {
namespace {

using foundation::Date;
using quelvo::BookingHotel;
using quelvo::GuestSelection;

// Parses "yyyy-MM-dd HH:mm:ss" text. On a parse failure it records a test failure and returns
// Date(0), so the test carries on with a fixed value.
Date at(const std::string& text) {
    foundation::DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto date = formatter.date(text);
    EXPECT_TRUE(date) << text;
    return date.value_or(Date(0));
}

// Formats with the same pattern so dates compare as strings, for example "2025-03-20 00:00:00".
std::string written(const Date& date) {
    foundation::DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.string(date);
}

class Pickers : public BookingScreens {
protected:
    // True only while the host presents this exact screen. The callbacks use it to add " while
    // shown" when they run before the dismissal.
    bool isPresented(const std::shared_ptr<ui::ViewController>& screen) const {
        return hostScreen->presentedViewController() == screen;
    }
};

TEST_F(Pickers, DestinationRowHandsItsHotelBackOnceTheSheetIsGone) {
    auto picker = scene<quelvo::SelectHotelViewController>("SelectHotelViewController");
    // The second hotel has only a code, and its row must still be selectable.
    picker->hotels = {BookingHotel{"KS-A", "Khách sạn Sông Hàn Đà Nẵng", "https://a.example/"}, BookingHotel{"KS-B"}};
    std::vector<std::string> chosen;
    picker->onDone = [&](const BookingHotel& hotel) {
        chosen.push_back(hotel.Code.value_or("") + (isPresented(picker) ? " while shown" : ""));
    };
    present(picker);
    EXPECT_TRUE(shows("Khách sạn Sông Hàn Đà Nẵng"));
    auto table = picker->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 2);

    ASSERT_TRUE(ui::testing::selectRow(driver, table, {1, 0})) << "a hotel without a name can be chosen";
    // Selecting a row does not call back at once. The callback runs only after settling, once the
    // sheet is gone, so it records "KS-B" with no suffix.
    EXPECT_TRUE(chosen.empty()) << "not before the sheet has slid away";
    settle();
    EXPECT_EQ(chosen, std::vector<std::string>{"KS-B"});
    EXPECT_FALSE(hostScreen->presentedViewController());

    // A second picker gets the same hotels and callback, then is closed. The chosen list must keep
    // its single entry.
    auto again = scene<quelvo::SelectHotelViewController>("SelectHotelViewController");
    again->hotels = picker->hotels;
    again->onDone = picker->onDone;
    present(again);
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_EQ(chosen.size(), 1u) << "Close chooses nothing";
    EXPECT_FALSE(hostScreen->presentedViewController());
}

TEST_F(Pickers, CalendarRelabelsItsWeekdaysAndHandsBackTheLastDayTappedAfterClosing) {
    auto picker = scene<quelvo::CalendarViewController>("CalendarViewController");
    std::vector<std::string> returned;
    picker->onDateSelected = [&](const Date& date) {
        returned.push_back(written(date) + (isPresented(picker) ? " while shown" : ""));
    };
    present(picker);
    std::vector<std::string> weekdays;
    // Missing weekday text is read as "" so a blank label shows in the comparison. The week starts
    // on "CN".
    for (const auto& label : picker->calendar.lock()->weekdayLabels()) weekdays.push_back(label->text().value_or(""));
    EXPECT_EQ(weekdays, (std::vector<std::string>{"CN", "T2", "T3", "T4", "T5", "T6", "T7"}));

    ASSERT_TRUE(tapIdentifier("2025-03-14"));
    ASSERT_TRUE(tapIdentifier("2025-03-20"));
    ASSERT_TRUE(tap("Xong"));
    // Two days are tapped, but only the later one comes back, once, at midnight, and only after
    // the sheet is gone.
    EXPECT_EQ(returned, std::vector<std::string>{"2025-03-20 00:00:00"}) << "the later day, once, after the dismissal";

    // Done without a tap: the moment the screen was made, time of day included.
    auto untouched = scene<quelvo::CalendarViewController>("CalendarViewController");
    untouched->onDateSelected = picker->onDateSelected;
    present(untouched);
    ASSERT_TRUE(tap("Xong"));
    // Done without a tap returns the moment the screen was made, 09:30:00 included. A tapped day
    // comes back at midnight instead.
    EXPECT_EQ(returned.back(), "2025-03-10 09:30:00");

    auto closed = scene<quelvo::CalendarViewController>("CalendarViewController");
    closed->onDateSelected = picker->onDateSelected;
    present(closed);
    ASSERT_TRUE(tapIdentifier("2025-03-12"));
    ASSERT_TRUE(tapIdentifier("close"));
    // Tapping a day and then closing adds nothing, so two entries remain.
    EXPECT_EQ(returned.size(), 2u) << "Close hands nothing back";
}

TEST_F(Pickers, CalendarTakesTodayAndLaterWhateverTheHourOrMonthShown) {
    struct Case {
        const char* now;
        const char* day;
        bool selectable;
    };
    const std::vector<Case> cases = {
        {"2025-03-10 23:59:59", "2025-03-10", true},
        {"2025-03-10 23:59:59", "2025-03-09", false},
        {"2025-03-11 00:00:00", "2025-03-10", false},
        {"2025-03-11 00:00:00", "2025-03-11", true},
        {"2025-03-01 08:00:00", "2025-02-28", false},  // a day of the month before, shown on March's page
        {"2025-03-31 08:00:00", "2025-04-02", true},   // and one of the month after
    };
    for (const auto& c : cases) {
        // The frozen clock lives only for this loop pass. The scene is made after the clock is
        // frozen, so the picker starts from that moment.
        foundation::Clock::Frozen now(at(c.now).timeIntervalSince1970());
        auto picker = scene<quelvo::CalendarViewController>("CalendarViewController");
        present(picker);
        ASSERT_TRUE(driver.tapIdentifier(c.day)) << c.day;
        settle();
        EXPECT_EQ(picker->calendar.lock()->selectedDate().has_value(), c.selectable) << c.day << " at " << c.now;
        // An accepted day sets the picker's date to that day at midnight. A refused one leaves the
        // frozen moment, for example "2025-03-10 23:59:59" for the 9th.
        EXPECT_EQ(written(picker->date), c.selectable ? std::string(c.day) + " 00:00:00" : c.now);
        // Dismissed without animation and settled so the next case presents on a free host.
        picker->dismiss(false);
        settle();
    }
}

TEST_F(Pickers, StayLengthRowsCountCalendarDaysFromTheCheckIn) {
    struct Case {
        const char* checkIn;
        const char* first;
        const char* last;
    };
    const std::vector<Case> cases = {
        {"2025-02-28 09:41:00", "Trả phòng: 01/03/2025", "Trả phòng: 30/03/2025"},
        {"2024-02-28 00:00:00", "Trả phòng: 29/02/2024", "Trả phòng: 29/03/2024"},
        {"2025-12-31 18:00:00", "Trả phòng: 01/01/2026", "Trả phòng: 30/01/2026"},
    };
    for (const auto& c : cases) {
        auto picker = scene<quelvo::StayDurationViewController>("StayDurationViewController");
        picker->checkInDate = at(c.checkIn);
        present(picker);
        // Always 30 rows, from "1 đêm" to "30 đêm". The time of day of the check-in is not shown
        // in the subtitles.
        ASSERT_EQ(picker->options.size(), 30u);
        EXPECT_EQ(picker->options.front().title, "1 đêm");
        EXPECT_EQ(picker->options.front().subtitle, c.first) << c.checkIn;
        EXPECT_EQ(picker->options.back().title, "30 đêm");
        EXPECT_EQ(picker->options.back().subtitle, c.last) << c.checkIn;
        picker->dismiss(false);
        settle();
    }
}

TEST_F(Pickers, StayLengthDoneHandsBackTheMarkedNightsAndTheirCheckOut) {
    std::vector<std::string> returned;
    auto open = [&] {
        auto picker = scene<quelvo::StayDurationViewController>("StayDurationViewController");
        picker->checkInDate = at("2025-03-10 09:30:00");
        // Records nights and check-out as "7 → 2025-03-17 09:30:00". The check-out keeps the
        // check-in's time of day.
        picker->onDone = [&returned](int64_t nights, const Date& checkOut) {
            returned.push_back(std::to_string(nights) + " → " + written(checkOut));
        };
        present(picker);
        return picker;
    };
    auto radio = [&](const std::shared_ptr<quelvo::StayDurationViewController>& picker, int row) {
        auto cell = std::dynamic_pointer_cast<quelvo::StayOptionCell>(picker->tableView.lock()->cellForRow({row, 0}));
        // Reads the image name of a row's radio image, or "<no cell>" when the row is not a
        // StayOptionCell.
        return cell ? driver.imageName(*cell->radioImageView.lock()) : "<no cell>";
    };

    auto picker = open();
    EXPECT_EQ(radio(picker, 0), "ic_radio_check_button_booking") << "one night is marked at first";
    EXPECT_EQ(radio(picker, 6), "ic_radio_un_check_button_booking");
    // Tapping "7 đêm" moves the mark from row 0 to row 6 and calls nothing yet.
    ASSERT_TRUE(tap("7 đêm"));
    EXPECT_EQ(radio(picker, 6), "ic_radio_check_button_booking");
    EXPECT_EQ(radio(picker, 0), "ic_radio_un_check_button_booking");
    EXPECT_TRUE(returned.empty()) << "a row only moves the mark";
    // Done returns 7 nights: 10/03 plus 7 is 17/03 at 09:30.
    ASSERT_TRUE(tap("Xong"));
    EXPECT_FALSE(hostScreen->presentedViewController());

    open();
    // Done without a tap returns the default one night, ending on 11/03.
    ASSERT_TRUE(tap("Xong"));
    open();
    ASSERT_TRUE(tap("3 đêm"));
    // A third picker gets "3 đêm" and is then closed, so only the first two Done taps appear.
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_EQ(returned, (std::vector<std::string>{"7 → 2025-03-17 09:30:00", "1 → 2025-03-11 09:30:00"}));
}

// Taps on the counters, by the buttons' identifiers, and the counts they leave.
TEST_F(Pickers, GuestCountersKeepRoomsAndAdultsInStep) {
    struct Case {
        // Start counts, identifiers of the buttons tapped in order, and the counts Done must
        // return, as rooms, adults, children.
        GuestSelection start;
        std::vector<const char*> taps;
        GuestSelection expected;
    };
    const std::vector<Case> cases = {
        {{1, 1, 0}, {"increaseRoom"}, {2, 2, 0}},
        {{1, 2, 0}, {"increaseRoom"}, {2, 2, 0}},
        {{3, 6, 0}, {"decreaseRoom"}, {2, 4, 0}},
        {{1, 2, 0}, {"increaseAdult"}, {2, 3, 0}},
        {{2, 3, 0}, {"increaseAdult"}, {2, 4, 0}},
        {{2, 2, 0}, {"decreaseAdult"}, {1, 1, 0}},
        {{3, 5, 0}, {"decreaseAdult"}, {3, 4, 0}},
        {{8, 16, 0}, {"increaseRoom", "increaseAdult"}, {8, 16, 0}},
        {{8, 16, 0}, {"decreaseRoom"}, {7, 14, 0}},
        {{1, 1, 5}, {"increaseChild", "increaseChild", "decreaseRoom"}, {1, 1, 6}},
        {{1, 1, 0}, {"decreaseChild", "decreaseAdult", "decreaseRoom"}, {1, 1, 0}},
        {{1, 1, 0}, {"increaseChild", "increaseRoom", "increaseRoom", "increaseAdult"}, {3, 4, 1}},
    };
    for (const auto& c : cases) {
        auto picker = scene<quelvo::GuestSelectionViewController>("GuestSelectionViewController");
        picker->guestSelection = c.start;
        std::optional<GuestSelection> returned;
        picker->onDone = [&](const GuestSelection& selection) { returned = selection; };
        present(picker);
        for (const char* button : c.taps) ASSERT_TRUE(tapIdentifier(button)) << button;
        // The labels are read before Done, so they must already show the adjusted counts.
        auto shown = text(picker->roomLabel) + "/" + text(picker->adultLabel) + "/" + text(picker->childLabel);
        ASSERT_TRUE(tap("Xong"));
        ASSERT_TRUE(returned);
        // The failure message names the case by its start counts.
        EXPECT_EQ(*returned, c.expected) << c.start.rooms << "/" << c.start.adults << "/" << c.start.children;
        EXPECT_EQ(shown, std::to_string(c.expected.rooms) + "/" + std::to_string(c.expected.adults) + "/" +
                             std::to_string(c.expected.children));
    }
}

TEST_F(Pickers, GuestButtonsShowTheirLimitsAndCloseDropsTheEdits) {
    auto picker = scene<quelvo::GuestSelectionViewController>("GuestSelectionViewController");
    bool called = false;
    picker->onDone = [&](const GuestSelection&) { called = true; };
    present(picker);
    auto images = [&] {
        std::string names;
        for (const auto& button : {picker->decreaseRoomButton, picker->decreaseAdultButton, picker->decreaseChildButton,
                                   picker->increaseRoomButton, picker->increaseAdultButton, picker->increaseChildButton})
            names += (names.empty() ? "" : " ") + driver.imageName(*button.lock()->imageView());
        return names;
    };
    // At first every minus uses the plain image and every plus the blue one.
    EXPECT_EQ(images(), "ic_minus_booking ic_minus_booking ic_minus_booking "
                        "ic_plus_booking_blue ic_plus_booking_blue ic_plus_booking_blue");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(tapIdentifier("increaseChild"));
    ASSERT_TRUE(tapIdentifier("increaseAdult"));
    // Two adults still fit one room.
    EXPECT_EQ(images(), "ic_minus_booking ic_minus_booking_blue ic_minus_booking_blue "
                        "ic_plus_booking_blue ic_plus_booking_blue ic_plus_booking");
    ASSERT_TRUE(tapIdentifier("close"));
    // Close must drop the edits without calling onDone and dismiss the sheet.
    EXPECT_FALSE(called);
    EXPECT_FALSE(hostScreen->presentedViewController());
}

}  // namespace
}  // namespace bookingtest
