/*
 * Pins down the exact text Logger::log writes to the console: a local-time stamp, a tag per
 * LogEvent, the file part and the function joined by a dot, the line number and the message. The
 * fixture freezes the clock and sets the time zone to UTC+7 so every stamp is fixed, and captures
 * console output so each test reads back whole lines. Rows exercise the tag table and its reverse
 * lookup, how the file part is cut out of a path, the twelve-hour stamp, and the file and function
 * the call-site overload fills in by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Quelvo/Commons/Logger.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace {

using quelvo::LogEvent;
using quelvo::Logger;

// Seconds since 1970 at that wall time in UTC+7.
double at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    // The UTC instant is the wall time minus seven hours: at(2025, 3, 7, 14, 5, 9) is 07:05:09
    // UTC, which the logger shows as 02:05:09 in UTC+7 on its twelve-hour clock.
    auto utc = sys_days{year{y} / month{mo} / day{d}} + hours{h - 7} + minutes{mi} + seconds{s};
    return double(utc.time_since_epoch().count());
}

class LogLine : public ::testing::Test {
protected:
    // The stamps below are only right in this zone; ASSERT stops the test if the zone cannot be
    // set.
    void SetUp() override { ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh")); }

    // Built with the fixture, so the frozen instant holds for the whole test; the hour test
    // overrides it per row with a nested Frozen.
    foundation::Clock::Frozen now{at(2025, 3, 7, 14, 5, 9)};
    foundation::Console::Capture capture;

    // Fails the test unless exactly one line was written, and returns an empty string rather than
    // calling front() on an empty list.
    std::string onlyLine() {
        auto lines = capture.lines();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? "" : lines.front();
    }
};

TEST_F(LogLine, WholeLine) {
    Logger::log("request Status Code 200", LogEvent::debug, "/a/b/APIController.cpp", 35,
                "request(_:_:params:completion:)");
    EXPECT_EQ(onlyLine(),
              "2025-03-07 02:05:09 [\U0001F4AC] [APIController.request(_:_:params:completion:)] [35]: "
              "request Status Code 200");
}

TEST_F(LogLine, EachLevelWritesItsOwnTag) {
    struct Row {
        LogEvent event;
        const char* tag;
        size_t bytes;
    };
    // Tag lengths in UTF-8 bytes: two brackets plus one four-byte code point make 6, two brackets
    // plus two three-byte code points make 8.
    const Row rows[] = {
        {LogEvent::error, "[\U0001F525]", 6},
        {LogEvent::info, "[\u2139\uFE0F]", 8},
        {LogEvent::debug, "[\U0001F4AC]", 6},
        {LogEvent::warning, "[\u26A0\uFE0F]", 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(quelvo::rawValue(row.event), row.tag);
        EXPECT_EQ(quelvo::rawValue(row.event).size(), row.bytes);
        // fromRawValue is the exact inverse of rawValue, including the second code point of the
        // 8-byte tags.
        EXPECT_EQ(quelvo::fromRawValue<LogEvent>(row.tag), row.event);
        capture.clear();
        Logger::log("m", row.event, "F.cpp", 1, "f()");
        EXPECT_EQ(onlyLine(), std::string("2025-03-07 02:05:09 ") + row.tag + " [F.f()] [1]: m");
    }
    // Only an exact tag is accepted: empty text, a tag missing its second code point, a trailing
    // space and the case name are all rejected.
    for (const char* unknown : {"", "[\u2139]", "[\u26A0]", "[\U0001F525] ", "error"}) {
        EXPECT_FALSE(quelvo::fromRawValue<LogEvent>(unknown)) << unknown;
    }
}

TEST_F(LogLine, FilePartIsTheLastPathPartWithoutTheExtension) {
    struct Row {
        const char* path;
        const char* part;
    };
    // The part is taken after the last slash, so a trailing slash gives an empty part and a
    // directory name is ignored; every .cpp in it is removed, not only the last, as the Twice and
    // Mid rows show, and .hpp is removed as well.
    const Row rows[] = {
        {"/a/b/APIController.cpp", "APIController"},
        {"APIController.cpp", "APIController"},
        {"/work/Quelvo/Commons/Logger.hpp", "Logger"},
        {"", ""},
        {"/a/b/", ""},
        {"Twice.cpp.cpp", "Twice"},
        {"Mid.cppName.cpp", "MidName"},
        {"/dir.cpp/Plain", "Plain"},
        {"NoExtension", "NoExtension"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        capture.clear();
        Logger::log("m", LogEvent::info, row.path, 7, "f()");
        EXPECT_EQ(onlyLine(), std::string("2025-03-07 02:05:09 [\u2139\uFE0F] [") + row.part + ".f()] [7]: m");
    }
}

TEST_F(LogLine, HourIsOnTheTwelveHourClockWithoutMark) {
    struct Row {
        double when;
        const char* stamp;
    };
    // Hours 0 and 12 both print as 12 and 13 as 01, with no AM or PM mark, so 00:30 and 12:30 give
    // the same stamp.
    const Row rows[] = {
        {at(2025, 3, 7, 0, 30, 0), "2025-03-07 12:30:00"},
        {at(2025, 3, 7, 12, 0, 0), "2025-03-07 12:00:00"},
        {at(2025, 3, 7, 13, 0, 0), "2025-03-07 01:00:00"},
        {at(2025, 12, 31, 23, 59, 59), "2025-12-31 11:59:59"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stamp);
        foundation::Clock::Frozen moment(row.when);
        capture.clear();
        Logger::log("m", LogEvent::warning, "F.cpp", 1, "f()");
        // The first 20 characters are the 19-character stamp and the space after it.
        EXPECT_EQ(onlyLine().substr(0, 20), std::string(row.stamp) + " ");
    }
}

TEST_F(LogLine, MessageAndLineAreWrittenUnchanged) {
    // A message with newlines, a negative line number and an empty message are written as given;
    // each call is still one captured line despite its embedded newlines.
    Logger::log("first\nsecond\n", LogEvent::error, "F.cpp", -12, "f()");
    Logger::log("", LogEvent::error, "F.cpp", 0, "f()");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2025-03-07 02:05:09 [\U0001F525] [F.f()] [-12]: first\nsecond\n");
    EXPECT_EQ(lines[1], "2025-03-07 02:05:09 [\U0001F525] [F.f()] [0]: ");
}

// Call sites of several shapes, to see the function part the call-site overload derives.
namespace shop {
// A constructor, a static member, an operator and a function template, all inside a namespace, so
// the expected names show which qualifiers and parameter lists the overload strips.
struct Service {
    Service() { Logger::log("ctor", LogEvent::debug); }
    static std::vector<std::pair<int, int>> requestLogin(const std::string&, int) {
        Logger::log("static", LogEvent::debug);
        return {};
    }
    bool operator<(const Service&) const {
        Logger::log("operator", LogEvent::debug);
        return false;
    }
};
template <typename T>
void decode(T) {
    Logger::log("template", LogEvent::debug);
}
}  // namespace shop

TEST_F(LogLine, CallSiteGivesFileLineAndBareFunctionName) {
    // The line number is taken where the log call stands, one line below this one.
    int line = __LINE__ + 1;
    Logger::log("here", LogEvent::info);
    // The file part comes from this file's name and the function from the body gtest generates for
    // TEST_F.
    EXPECT_EQ(onlyLine(), "2025-03-07 02:05:09 [\u2139\uFE0F] [LoggerTest.TestBody] [" + std::to_string(line) + "]: here");

    capture.clear();
    shop::Service service;
    shop::Service::requestLogin("u", 1);
    (void)(service < service);
    shop::decode(std::vector<int>{});
    std::vector<std::string> functions;
    for (const auto& text : capture.lines()) {
        // Keeps only the function name, between the file part's dot and the closing bracket of
        // each line.
        auto open = text.find("[LoggerTest.");
        ASSERT_NE(open, std::string::npos) << text;
        open += std::string("[LoggerTest.").size();
        functions.push_back(text.substr(open, text.find(']', open) - open));
    }
    // Each name is bare: no namespace, class, parameters or template arguments.
    EXPECT_EQ(functions, (std::vector<std::string>{"Service", "requestLogin", "operator<", "decode"}));
}

}  // namespace
