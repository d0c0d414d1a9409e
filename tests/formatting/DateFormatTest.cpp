/*
 * Checks the quelvo date helpers (toString, parseToDateTime, currentDate, removeTime,
 * dateformatter) against a device zone of Asia/Ho_Chi_Minh. The at helper turns wall times at a
 * fixed offset into moments, so each expected value reads as a local time. Tests change the
 * process-wide locale, the time zone and the frozen clock. SetUp puts back only the zone, so each
 * test starts at UTC+7 even when an earlier one switched to UTC or Havana.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Quelvo/Extensions/Date+Format.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace {

using foundation::Date;

// The moment at that wall time in a zone `offsetHours` ahead of UTC.
Date at(int y, unsigned mo, unsigned d, int h, int mi, int s, int offsetHours = 7) {
    using namespace std::chrono;
    // Subtracting the offset from the hour gives UTC, and chrono carries a negative hour back a
    // day. For example, at(2024, 3, 5, 6, 30, 0) adds hours{-1} and lands on 2024-03-04 23:30 UTC.
    auto utc = sys_days{year{y} / month{mo} / day{d}} + hours{h - offsetHours} + minutes{mi} + seconds{s};
    // The sum is counted in whole seconds since the Unix epoch, which is the unit Date takes.
    return Date(double(utc.time_since_epoch().count()));
}

class DateFormat : public ::testing::Test {
protected:
    // ASSERT stops the test if the zone identifier is refused, rather than letting it check times
    // in whatever zone was current.
    void SetUp() override { ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh")); }
};

TEST_F(DateFormat, ToStringIsVietnameseInTheDeviceZoneWhateverTheDeviceLocale) {
    struct Row {
        Date date;
        const char* pattern;
        const char* expected;
    };
    const Row rows[] = {
        {at(2024, 3, 5, 23, 30, 0), "yyyy-MM-dd", "2024-03-05"},
        {at(2024, 3, 5, 23, 30, 0), "dd-MM-yyyy", "05-03-2024"},
        {at(2024, 3, 5, 23, 30, 0), "EEEE, dd/MM/yyyy", "Thứ Ba, 05/03/2024"},
        {at(2024, 3, 5, 23, 30, 0), "dd MMM", "05 thg 3"},
        // A 12-hour hour with no morning or afternoon mark.
        {at(2024, 3, 5, 0, 30, 0), "yyyy-MM-dd hh:mm:ss", "2024-03-05 12:30:00"},
        {at(2024, 3, 5, 13, 0, 0), "yyyy-MM-dd hh:mm:ss", "2024-03-05 01:00:00"},
        {at(2024, 3, 5, 14, 5, 9), "yyyy-MM-dd hh:mm:ss", "2024-03-05 02:05:09"},
        {at(2024, 3, 5, 12, 0, 0), "hh:mm", "12:00"},
    };
    // Arabic digits and the Thai Buddhist calendar would show through if the device locale leaked in.
    for (const char* device : {"en_US", "ar_EG", "th_TH"}) {
        // The expected strings are fixed, so toString must use its own Vietnamese locale and
        // Gregorian calendar whatever locale is set here.
        foundation::Locale::setCurrent(foundation::Locale(device));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(device) + " " + row.pattern);
            EXPECT_EQ(quelvo::toString(row.date, row.pattern), row.expected);
        }
    }
}

TEST_F(DateFormat, ToStringFollowsTheDeviceZoneWhenItChanges) {
    // 06:30 at UTC+7 is 23:30 UTC on 4 March, so the date part changes once the zone becomes UTC.
    Date date = at(2024, 3, 5, 6, 30, 0);
    EXPECT_EQ(quelvo::toString(date, "yyyy-MM-dd HH:mm"), "2024-03-05 06:30");
    ASSERT_TRUE(foundation::TimeZone::setCurrent("UTC"));
    EXPECT_EQ(quelvo::toString(date, "yyyy-MM-dd HH:mm"), "2024-03-04 23:30");
}

TEST_F(DateFormat, ParseToDateTimeShowsTheTimeForTodayOnly) {
    // The clock stays at 10:00 local on 5 March while now lives. Rows on that local day show a
    // 12-hour time with a SA or CH mark. Rows on other days show "dd thg M", including 23:59:59 on
    // 4 March, one second before the day starts.
    foundation::Clock::Frozen now(at(2024, 3, 5, 10, 0, 0).timeIntervalSince1970());
    struct Row {
        Date date;
        const char* expected;
    };
    const Row rows[] = {
        {at(2024, 3, 5, 14, 5, 0), "02:05CH"},
        {at(2024, 3, 5, 9, 15, 0), "09:15SA"},
        {at(2024, 3, 5, 0, 0, 0), "12:00SA"},
        {at(2024, 3, 5, 23, 59, 59), "11:59CH"},
        {at(2024, 3, 6, 0, 0, 0), "06 thg 3"},
        {at(2024, 3, 4, 23, 59, 59), "04 thg 3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(quelvo::parseToDateTime(row.date), row.expected);
    }
    // The second argument is the pattern used for a day other than today.
    EXPECT_EQ(quelvo::parseToDateTime(at(2024, 2, 1, 8, 0, 0), "dd/MM"), "01/02");

    // The time pattern stays on the shared formatter only until the next call sets its own.
    quelvo::parseToDateTime(at(2024, 3, 5, 14, 5, 0));
    // The date-only result shows that toString's pattern replaces the time pattern the previous
    // call left on the formatter.
    EXPECT_EQ(quelvo::toString(at(2024, 3, 5, 14, 5, 0), "yyyy-MM-dd"), "2024-03-05");
}

TEST_F(DateFormat, CurrentDateIsMidnightOfTheUtcDay) {
    {
        // 06:30 on 5 March at UTC+7 is still 4 March in UTC.
        foundation::Clock::Frozen now(at(2024, 3, 5, 6, 30, 0).timeIntervalSince1970());
        // The fourth-argument offset of 0 makes the expected value UTC midnight of 4 March.
        EXPECT_EQ(quelvo::currentDate(), at(2024, 3, 4, 0, 0, 0, 0));
    }
    {
        foundation::Clock::Frozen now(at(2024, 3, 5, 7, 0, 0).timeIntervalSince1970());
        // 07:00 at UTC+7 is exactly 00:00 UTC, so the boundary moment already counts as the new
        // UTC day.
        EXPECT_EQ(quelvo::currentDate(), at(2024, 3, 5, 0, 0, 0, 0));
    }
}

TEST_F(DateFormat, RemoveTimeGivesTheStartOfTheDeviceDay) {
    EXPECT_EQ(quelvo::removeTime(at(2024, 3, 5, 23, 59, 0)), at(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(quelvo::removeTime(at(2024, 3, 5, 0, 0, 0)), at(2024, 3, 5, 0, 0, 0));
    // A quarter second before local midnight still belongs to the previous day, so fractions are
    // not rounded up into the next day.
    EXPECT_EQ(quelvo::removeTime(at(2024, 3, 5, 0, 0, 0).addingTimeInterval(-0.25)), at(2024, 3, 4, 0, 0, 0));

    // On a day whose midnight a clock change skips, the day starts at the first moment after it.
    ASSERT_TRUE(foundation::TimeZone::setCurrent("America/Havana"));
    // Noon at UTC-4 is 16:00 UTC. The expected start is 01:00 at UTC-4, which is 05:00 UTC.
    EXPECT_EQ(quelvo::removeTime(at(2024, 3, 10, 12, 0, 0, -4)), at(2024, 3, 10, 1, 0, 0, -4));
}

TEST_F(DateFormat, DateformatterIsANewVietnameseFormatterForThePattern) {
    auto formatter = quelvo::dateformatter();
    // Each call builds a new formatter, so two calls never return the same pointer.
    EXPECT_NE(formatter, quelvo::dateformatter());
    // With no argument the pattern is date, bar, then 24-hour time.
    EXPECT_EQ(formatter->dateFormat(), "dd/MM/yyyy | HH:mm");
    EXPECT_EQ(formatter->locale().identifier(), "vi_VN");
    EXPECT_EQ(formatter->string(at(2024, 3, 5, 23, 30, 0)), "05/03/2024 | 23:30");
    EXPECT_EQ(quelvo::dateformatter("dd/MM/yyyy")->string(at(2024, 3, 5, 23, 30, 0)), "05/03/2024");
    EXPECT_EQ(quelvo::dateformatter("MMMM")->string(at(2024, 3, 5, 23, 30, 0)), "tháng 3");
}

}  // namespace
