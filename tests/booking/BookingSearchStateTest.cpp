// The counts, dates and snapshot that carry a search through the booking flow.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/ViewControllers/Booking/BookingInfo.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace {

using namespace quelvo;
using foundation::Date;

// A default selection is one room, one adult and no children.
TEST(GuestSelection, DefaultsAndLimits) {
    EXPECT_EQ(GuestSelection(), (GuestSelection{.rooms = 1, .adults = 1, .children = 0}));
    EXPECT_EQ(GuestSelection::maxRooms, 8);
    EXPECT_EQ(GuestSelection::maxAdults, 16);
    EXPECT_EQ(GuestSelection::maxChildren, 6);
    // The record holds any counts; only the picker keeps them inside the limits.
    EXPECT_EQ(GuestSelection{.rooms = 20}.rooms, 20);
}

// "2+1": adults per room entry, then children per entry.
std::string split(int64_t rooms, int64_t adults, int64_t children) {
    // Each list gets a comma before every entry except the first. For example, 3 rooms, 5 adults
    // and 2 children give "2,2,1 / 1,1,0".
    std::string adultText, childText;
    for (const auto& entry : GuestSelection{rooms, adults, children}.guestsPerRoom()) {
        adultText += (adultText.empty() ? "" : ",") + std::to_string(entry.adults);
        childText += (childText.empty() ? "" : ",") + std::to_string(entry.children);
    }
    return adultText + " / " + childText;
}

// Each case checks both the exact split and that the entries add back up to every adult and child
// given.
TEST(GuestSelection, BookingSplitsEveryGuestOverTheRooms) {
    struct Case {
        int64_t rooms, adults, children;
        const char* expected;
    };
    // Adults fill rooms two at a time from the first room, and children go one per room from the
    // first room. For example, 2 rooms, 3 adults and 1 child give the entries {2,1} and {1,0}.
    const std::vector<Case> cases = {
        {1, 1, 0, "1 / 0"},
        {1, 2, 0, "2 / 0"},
        {2, 3, 1, "2,1 / 1,0"},
        {3, 5, 2, "2,2,1 / 1,1,0"},
        {4, 8, 0, "2,2,2,2 / 0,0,0,0"},
        {8, 8, 0, "1,1,1,1,1,1,1,1 / 0,0,0,0,0,0,0,0"},
        // The mixes in between keep every adult: twos first, then ones.
        {3, 4, 0, "2,1,1 / 0,0,0"},
        {4, 5, 0, "2,1,1,1 / 0,0,0,0"},
        {4, 6, 0, "2,2,1,1 / 0,0,0,0"},
        // More children than rooms: spread evenly, the first rooms taking the rest.
        {2, 2, 5, "1,1 / 3,2"},
        {3, 3, 6, "1,1,1 / 2,2,2"},
        {1, 1, 6, "1 / 6"},
        // Outside the picker's rules nobody is dropped or made up either.
        {2, 6, 0, "3,3 / 0,0"},
        {3, 1, 0, "1,0,0 / 0,0,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.rooms, c.adults, c.children), c.expected) << c.rooms << " rooms " << c.adults << " adults";
        // Summing the entries proves that no guest is lost or added, including for the cases
        // outside the picker's limits.
        int64_t adults = 0, children = 0;
        for (const auto& entry : GuestSelection{c.rooms, c.adults, c.children}.guestsPerRoom()) {
            adults += entry.adults;
            children += entry.children;
        }
        EXPECT_EQ(adults, c.adults);
        EXPECT_EQ(children, c.children);
    }
    // Zero rooms gives no entries at all, even when adults are given.
    EXPECT_TRUE((GuestSelection{.rooms = 0, .adults = 2}.guestsPerRoom().empty()));
}

// Both helpers parse and format in the current time zone, so every test here sets that zone before
// calling them.
class StayDates : public ::testing::Test {
protected:
    // A moment written "yyyy-MM-dd HH:mm" in the device's zone, and back.
    static Date at(const std::string& text) {
        foundation::DateFormatter formatter;
        formatter.setDateFormat("yyyy-MM-dd HH:mm");
        auto date = formatter.date(text);
        EXPECT_TRUE(date) << text;
        // A failed parse is reported by the EXPECT and falls back to epoch zero, so the remaining
        // cases still run.
        return date.value_or(Date(0));
    }
    static std::string text(const Date& date) {
        foundation::DateFormatter formatter;
        formatter.setDateFormat("yyyy-MM-dd HH:mm");
        return formatter.string(date);
    }
};

// Check-out moves by calendar days, not by a fixed number of seconds. For example, 2025-01-31
// 12:00 plus 29 nights is 28 days to February 28, then one more to March 1 at 12:00.
TEST_F(StayDates, CheckOutIsCalendarDaysLaterWithTheTimeOfDayKept) {
    ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh"));
    struct Case {
        const char* checkIn;
        int64_t nights;
        const char* checkOut;
    };
    const std::vector<Case> cases = {
        {"2025-02-28 09:41", 1, "2025-03-01 09:41"},
        {"2025-02-28 09:41", 30, "2025-03-30 09:41"},
        {"2024-02-28 00:00", 1, "2024-02-29 00:00"},
        {"2025-12-31 23:59", 1, "2026-01-01 23:59"},
        {"2025-01-31 12:00", 29, "2025-03-01 12:00"},
    };
    for (const auto& c : cases) {
        auto stay = Stay::make(at(c.checkIn), c.nights);
        ASSERT_TRUE(stay) << c.checkIn;
        EXPECT_EQ(text(stay->checkOutDate), c.checkOut) << c.checkIn << " + " << c.nights;
        EXPECT_EQ(stay->numberOfNight, c.nights);
    }
    // A stay of zero nights is refused, so make returns nothing.
    EXPECT_FALSE(Stay::make(at("2025-02-28 09:41"), 0)) << "check-out must follow check-in";
}

// Whole calendar days are added across the Paris clock changes. So 1 night elapses 23 hours in
// spring, and 2 nights elapse 48 + 1 = 49 hours in autumn.
TEST_F(StayDates, DaylightSavingDaysStillAddWholeDays) {
    ASSERT_TRUE(foundation::TimeZone::setCurrent("Europe/Paris"));
    // The night the clocks go forward is 23 hours long, the one they go back 25.
    auto spring = Stay::make(at("2025-03-29 14:00"), 1);
    ASSERT_TRUE(spring);
    EXPECT_EQ(text(spring->checkOutDate), "2025-03-30 14:00");
    EXPECT_EQ(spring->checkOutDate.timeIntervalSince(spring->checkInDate), 23 * 3600);
    auto autumn = Stay::make(at("2025-10-25 14:00"), 2);
    ASSERT_TRUE(autumn);
    EXPECT_EQ(text(autumn->checkOutDate), "2025-10-27 14:00");
    EXPECT_EQ(autumn->checkOutDate.timeIntervalSince(autumn->checkInDate), 49 * 3600);
}

// A new search checks in at the given moment and checks out at the same time of day one night
// later.
TEST_F(StayDates, ANewSearchStartsWithOneNightFromNow) {
    ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh"));
    auto stay = Stay::starting(at("2025-05-20 21:15"));
    EXPECT_EQ(text(stay.checkInDate), "2025-05-20 21:15");
    EXPECT_EQ(text(stay.checkOutDate), "2025-05-21 21:15");
    EXPECT_EQ(stay.numberOfNight, 1);
}

// The snapshot takes the dates, night count and guests from the stay and selection. The two
// nullopt arguments leave bookingHotel and hotel empty.
TEST(BookingInfo, SnapshotCopiesTheSearchAndKeepsFailedPartsAbsent) {
    auto stay = *Stay::make(Date(1'740'700'000), 3);
    GuestSelection guest{.rooms = 2, .adults = 3, .children = 1};
    auto info = BookingInfo::make(stay, std::nullopt, guest, std::nullopt);
    EXPECT_EQ(info.checkInDate, stay.checkInDate);
    EXPECT_EQ(info.checkOutDate, stay.checkOutDate);
    EXPECT_EQ(info.numberOfNight, 3);
    EXPECT_EQ(info.guest, guest);
    EXPECT_FALSE(info.bookingHotel) << "no hotel list had arrived";
    EXPECT_FALSE(info.hotel) << "the search failed";

    // The copy holds its own guest value, so changing the copy's rooms leaves the original at 2.
    auto copy = info;
    copy.guest->rooms = 5;
    EXPECT_EQ(info.guest->rooms, 2);
}

}  // namespace
