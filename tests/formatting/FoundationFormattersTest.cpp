/*
 * Exercises the foundation formatters, Calendar, TimeZone and Clock directly, without the quelvo
 * helpers. The utc helper builds moments from UTC wall times, so expected values are written in
 * UTC. There is no fixture state. Some tests set the process-wide current locale and zone, and
 * those settings are not put back here.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NumberFormatter.hpp"

namespace {

using foundation::Calendar;
using foundation::Date;
using foundation::DateFormatter;
using foundation::TimeZone;

// Hour, minute and second default to zero, so utc(2024, 3, 5) is midnight UTC.
Date utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    using namespace std::chrono;
    auto t = sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
    return Date(double(t.time_since_epoch().count()));
}

class FoundationFormatters : public ::testing::Test {};

TEST_F(FoundationFormatters, DateParsingIsStrict) {
    struct Row {
        const char* pattern;
        const char* text;
        std::optional<Date> expected;
    };
    // Parsing is strict: 31 February, a trailing space, an empty string and a missing .SSS
    // fraction each give no date.
    const Row rows[] = {
        {"dd/MM/yyyy", "28/02/2023", utc(2023, 2, 28)},
        {"dd/MM/yyyy", "31/02/2023", std::nullopt},
        {"dd/MM/yyyy", "28/02/2023 ", std::nullopt},
        {"dd/MM/yyyy", "", std::nullopt},
        {"yyyy-MM-dd'T'HH:mm:ss.SSS", "2023-05-01T14:03:09.120", utc(2023, 5, 1, 14, 3, 9).addingTimeInterval(0.12)},
        {"yyyy-MM-dd'T'HH:mm:ss.SSS", "2023-05-01T14:03:09", std::nullopt},
    };
    // One formatter serves every row, with only the pattern changed. The UTC zone and the
    // en_US_POSIX locale keep parsing independent of the device.
    DateFormatter formatter;
    formatter.setTimeZone(TimeZone::withIdentifier("UTC"));
    formatter.setLocale(foundation::Locale("en_US_POSIX"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        formatter.setDateFormat(row.pattern);
        auto parsed = formatter.date(row.text);
        // ASSERT stops the row when only one side has a value, so the dereferences below only run
        // when both are set.
        ASSERT_EQ(parsed.has_value(), row.expected.has_value());
        if (parsed) {
            // A tolerance is used because a .120 fraction is not exact in a double.
            EXPECT_NEAR(parsed->timeIntervalSince1970(), row.expected->timeIntervalSince1970(), 1e-6);
        }
    }
}

TEST_F(FoundationFormatters, DateFormatterFollowsLocaleCalendarUnlessGregorianIsSet) {
    foundation::Locale::setCurrent(foundation::Locale("th_TH"));
    ASSERT_TRUE(TimeZone::setCurrent("UTC"));
    DateFormatter formatter;
    formatter.setDateFormat("yyyy");
    // Under th_TH the Buddhist era is 543 years ahead, so 2024 shows as 2567.
    EXPECT_EQ(formatter.string(utc(2024, 3, 5)), "2567");
    formatter.setCalendar(Calendar(Calendar::Identifier::gregorian));
    EXPECT_EQ(formatter.string(utc(2024, 3, 5)), "2024");
    // Parsing a year alone fills in 1 January at midnight in the current zone, which is UTC from
    // the line above.
    EXPECT_EQ(formatter.date("2023"), utc(2023, 1, 1));
}

TEST_F(FoundationFormatters, DateStyleGivesThePatternUntilOneIsSet) {
    DateFormatter formatter;
    formatter.setTimeZone(TimeZone::withIdentifier("UTC"));
    formatter.setLocale(foundation::Locale("vi"));
    // With neither a pattern nor a style set, formatting gives an empty string.
    EXPECT_EQ(formatter.string(utc(2024, 3, 5)), "");
    formatter.setDateStyle(DateFormatter::Style::shortStyle);
    EXPECT_EQ(formatter.string(utc(2024, 3, 5)), "05/03/2024");
    // An explicit pattern takes over from the short style.
    formatter.setDateFormat("d.M");
    EXPECT_EQ(formatter.string(utc(2024, 3, 5)), "5.3");
}

TEST_F(FoundationFormatters, TimeZonesByIdentifier) {
    EXPECT_FALSE(TimeZone::withIdentifier("Mars/Olympus"));
    EXPECT_FALSE(TimeZone::setCurrent("Mars/Olympus"));
    ASSERT_TRUE(TimeZone::setCurrent("Asia/Ho_Chi_Minh"));
    EXPECT_EQ(TimeZone::current().identifier(), "Asia/Ho_Chi_Minh");
    // With no date given, the offset is taken at the current moment; Ho Chi Minh has +7 all year.
    EXPECT_EQ(TimeZone::current().secondsFromGMT(), 7 * 3600);
    auto newYork = TimeZone::withIdentifier("America/New_York");
    ASSERT_TRUE(newYork);
    // New York is on standard time (-5) in January and daylight time (-4) in July.
    EXPECT_EQ(newYork->secondsFromGMT(utc(2024, 1, 15)), -5 * 3600);
    EXPECT_EQ(newYork->secondsFromGMT(utc(2024, 7, 15)), -4 * 3600);
}

TEST_F(FoundationFormatters, CalendarDaysInTheZone) {
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::withIdentifier("America/New_York"));
    // Adding days keeps the wall time across a clock change and carries into the next month and year.
    EXPECT_EQ(calendar.date(Calendar::Component::day, 1, utc(2024, 3, 9, 17)), utc(2024, 3, 10, 16));
    // 12:00 EST on 30 December plus three days is 12:00 EST on 2 January, still 17:00 UTC.
    EXPECT_EQ(calendar.date(Calendar::Component::day, 3, utc(2024, 12, 30, 17)), utc(2025, 1, 2, 17));
    // 03:00 UTC on 10 March is 22:00 on 9 March in New York. That day starts at 00:00 EST, which
    // is 05:00 UTC.
    EXPECT_EQ(calendar.startOfDay(utc(2024, 3, 10, 3)), utc(2024, 3, 9, 5));
    // 03:00 UTC on 1 March is still 29 February in New York, so the month is 2.
    EXPECT_EQ(calendar.component(Calendar::Component::month, utc(2024, 3, 1, 3)), 2);
    // 5 March 2024 is a Tuesday, which is weekday 3 when Sunday counts as 1.
    EXPECT_EQ(calendar.component(Calendar::Component::weekday, utc(2024, 3, 5, 12)), 3);

    // Frozen at 22:00 on 9 March New York time, today runs from 05:00 UTC on 9 March. So 06:00 is
    // inside it, and 04:59:59 is one second before it.
    foundation::Clock::Frozen now(utc(2024, 3, 10, 3).timeIntervalSince1970());
    EXPECT_TRUE(calendar.isDateInToday(utc(2024, 3, 9, 6)));
    EXPECT_FALSE(calendar.isDateInToday(utc(2024, 3, 9, 4, 59, 59)));
}

TEST_F(FoundationFormatters, ClockFreezesAndRestores) {
    {
        foundation::Clock::Frozen outer(100);
        {
            foundation::Clock::Frozen inner(200);
            EXPECT_EQ(Date::now(), Date(200));
        }
        // When the inner freeze ends the outer value comes back, and a default-built Date reads
        // the frozen clock too.
        EXPECT_EQ(Date().timeIntervalSince1970(), 100);
    }
    // Once both scopes end, the real clock returns.
    EXPECT_GT(Date::now().timeIntervalSince1970(), utc(2024, 1, 1).timeIntervalSince1970());
}

TEST_F(FoundationFormatters, NumberStyles) {
    foundation::NumberFormatter formatter;
    formatter.setLocale(foundation::Locale("en_US"));
    // In the default style no fraction is kept, and halves go to the even neighbour: 2.5 gives 2
    // and 1234567.5 gives 1234568.
    EXPECT_EQ(formatter.string(2.5), "2");
    EXPECT_EQ(formatter.string(1234567.5), "1234568");
    formatter.setNumberStyle(foundation::NumberFormatter::Style::decimal);
    // The decimal style brings three fraction digits and the locale's grouping separator.
    EXPECT_EQ(formatter.maximumFractionDigits(), 3);
    EXPECT_EQ(formatter.groupingSeparator(), ",");
    EXPECT_EQ(formatter.string(1234567.1234), "1,234,567.123");
    formatter.setGroupingSeparator(" ");
    formatter.setMaximumFractionDigits(1);
    // With one fraction digit, 1234567.25 rounds half to even, to .2.
    EXPECT_EQ(formatter.string(1234567.25), "1 234 567.2");
}

}  // namespace
