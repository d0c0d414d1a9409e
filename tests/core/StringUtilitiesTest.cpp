/*
 * Covers the string helpers: HTML entity decoding, HTML-to-text, one-line text width, e-mail and
 * phone checks, splitting into user-perceived characters, and reading and rewriting the server's
 * fixed date formats. The date tests set the device zone to UTC+7 in SetUp and run each case under
 * several device locales. The fixed server formats must mean the same moment whatever the device's
 * language, digits or calendar. at() turns a wall time in that zone into seconds since 1970 for
 * comparison.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Quelvo/Extensions/String+Utilities.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace {

TEST(StringByDecodingHTMLEntities, DecodesWhatItKnowsAndKeepsTheRest) {
    // A numeric reference must name a valid Unicode scalar. Surrogates such as 0xD800, values
    // above 0x10FFFF and numbers too large for 32 bits stay as written. So do empty, signed or
    // non-digit numbers, and named entities in the wrong letter case.
    const std::pair<const char*, const char*> rows[] = {
        {"a &lt;b&gt; c", "a <b> c"},
        {"&quot;x&quot; &apos;y&apos; &diams;", "\"x\" 'y' \u2666"},
        {"&#65;&#x42;&#X43;", "ABC"},
        {"&#x1F600;&#7897;", "\U0001F600\u1ED9"},
        {"&nbsp;", "\u00A0"},
        // Not decodable: stays as written.
        {"&#xD800;", "&#xD800;"},
        {"&#x110000;", "&#x110000;"},
        {"&#4294967296;", "&#4294967296;"},
        {"&#;", "&#;"},
        {"&#x;", "&#x;"},
        {"&#12a;", "&#12a;"},
        {"&#+65;", "&#+65;"},
        {"&LT;&Amp;", "&LT;&Amp;"},
        {"&unknown;", "&unknown;"},
        // The entity runs from the first "&" to the first ";".
        {"AT&T &amp; co", "AT&T &amp; co"},
        {"50% & more", "50% & more"},
        {"a & b &amp; c;", "a & b &amp; c;"},
        // A decoded character is not read again.
        {"&amp;lt;", "&lt;"},
        {"", ""},
        {"no references", "no references"},
    };
    for (const auto& [text, expected] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(quelvo::stringByDecodingHTMLEntities(text), expected);
    }
}

TEST(HtmlDecoded, GivesThePlainTextOfTheDocument) {
    EXPECT_EQ(quelvo::htmlDecoded("<p>Hi</p>"), "Hi\n");
    EXPECT_EQ(quelvo::htmlDecoded("a &amp; b"), "a & b");
    // Tags are removed and script text is dropped entirely, while a paragraph element ends with a
    // newline.
    EXPECT_EQ(quelvo::htmlDecoded("<b>Áo</b> thun<script>x()</script>"), "Áo thun");
    // Too large to import: the text comes back unchanged.
    const std::string huge = "<p>" + std::string(2 * 1024 * 1024, 'x') + "</p>";
    EXPECT_EQ(quelvo::htmlDecoded(huge), huge);
}

TEST(TextWidth, MeasuresOneLineInTheFont) {
    EXPECT_EQ(quelvo::textWidth("", ui::Font::systemFont(15)), 0);
    const double small = quelvo::textWidth("Size M", ui::Font::systemFont(12));
    EXPECT_GT(small, 0);
    EXPECT_GT(quelvo::textWidth("Size M", ui::Font::systemFont(18)), small);
    // No font: the default font.
    EXPECT_EQ(quelvo::textWidth("Size M", std::nullopt), small);
}

TEST(Validation, EmailAndPhoneNumber) {
    const std::pair<const char*, bool> emails[] = {
        {"an.nguyen+shop@mail.example.vn", true},
        {"a_b%c-d@x-y.co", true},
        {"user@domain.c", false},        // final part of one letter
        {"user@domaincom", false},       // no dot after the at sign
        {"user@domain.c0m", false},      // digit in the final part
        {" user@domain.com", false},     // no trimming
        {"user@domain.com ", false},
        {"user@@domain.com", false},
        {"@domain.com", false},
        {"ngườidùng@domain.com", false}, // letters outside A-Z
        {"", false},
    };
    for (const auto& [text, valid] : emails) {
        SCOPED_TRACE(text);
        EXPECT_EQ(quelvo::checkValidationEmail(text), valid);
    }
    // A long input is answered, not a crash.
    EXPECT_FALSE(quelvo::checkValidationEmail(std::string(200000, 'a') + "@" + std::string(200000, 'b')));

    const std::pair<const char*, bool> phones[] = {
        {"0912345678", true},  {"091234567", false}, {"09123456789", false},
        {"abcdefghij", true},  // only the length counts
        {"đđđđđđđđđđ", true},  // characters, not bytes
        {"", false},
    };
    for (const auto& [text, valid] : phones) {
        SCOPED_TRACE(text);
        EXPECT_EQ(quelvo::checkPhoneNumber(text), valid);
    }
}

TEST(CharactersArray, SplitsIntoUserPerceivedCharacters) {
    EXPECT_EQ(quelvo::charactersArray(""), std::vector<std::string>{});
    EXPECT_EQ(quelvo::charactersArray("a1ộ"), (std::vector<std::string>{"a", "1", "ộ"}));
    // A letter with a combining accent and a flag are one character each.
    EXPECT_EQ(quelvo::charactersArray("o\u0302\u0323\U0001F1FB\U0001F1F3"),
              (std::vector<std::string>{"o\u0302\u0323", "\U0001F1FB\U0001F1F3"}));
}

class ServerDates : public ::testing::Test {
protected:
    // The zone is process-wide. Every test in this fixture starts from UTC+7, and the zone test
    // below changes it after SetUp.
    void SetUp() override { ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh")); }

    // Seconds since 1970 of a wall time in the device zone (UTC+7, no daylight saving).
    static double at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        using namespace std::chrono;
        // For example, at(2023, 5, 1) is 2023-04-30 17:00 UTC, since the wall clock runs seven
        // hours ahead. hours{h - 7} may be negative, and sys_days arithmetic carries into the
        // previous day.
        auto utc = sys_days{year{y} / month{mo} / day{d}} + hours{h - 7} + minutes{mi} + seconds{s};
        return double(utc.time_since_epoch().count()) + ms / 1000.0;
    }
};

// The server writes its dates in fixed formats; the device's language, digits or calendar
// (Arabic digits, the Thai Buddhist calendar, a Japanese era) must not change what they mean.
const char* const deviceLocales[] = {"vi_VN", "en_US", "ar_EG", "th_TH", "ja_JP@calendar=japanese",
                                     "fa_IR"};

TEST_F(ServerDates, TimeStampsAreRewrittenWhateverTheDeviceLocale) {
    struct Row {
        const char* text;
        const char* format;
        const char* returnFormat;
        const char* expected;
    };
    const Row rows[] = {
        {"2023-05-01T14:03:09.120", nullptr, nullptr, "14:03 01/05/2023"},
        {"2023-12-31T23:59:59.999", nullptr, nullptr, "23:59 31/12/2023"},
        {"2023-05-01T14:03:09", nullptr, nullptr, ""},  // no milliseconds: not the default pattern
        {"2023-02-30T10:00:00.000", nullptr, nullptr, ""},
        {"", nullptr, nullptr, ""},
        {"01/05/2023", "dd/MM/yyyy", "yyyy-MM-dd", "2023-05-01"},
        {"2023-05-01 08:15", "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm", "01/05/2023 08:15"},
    };
    // The outer loop runs every row under each device locale; nothing restores the locale after
    // the test.
    for (const char* device : deviceLocales) {
        foundation::Locale::setCurrent(foundation::Locale(device));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(device) + " " + row.text);
            const std::string result = row.format ? quelvo::toDateFormat(row.text, row.format, row.returnFormat)
                                                  : quelvo::toDateFormat(row.text);
            EXPECT_EQ(result, row.expected);
        }
    }
}

TEST_F(ServerDates, DateTextsParseToTheSameMomentWhateverTheDeviceLocale) {
    struct Row {
        const char* text;
        const char* format;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"01/05/2023", nullptr, at(2023, 5, 1)},
        {"2023-05-01", "yyyy-MM-dd", at(2023, 5, 1)},
        {"2024-02-29", "yyyy-MM-dd", at(2024, 2, 29)},
        {"2023-05-01T14:03:09.120", "yyyy-MM-dd'T'HH:mm:ss.SSS", at(2023, 5, 1, 14, 3, 9, 120)},
        {"31/02/2023", nullptr, std::nullopt},  // not lenient
        {"2023-05-01", nullptr, std::nullopt},
        {"01/05/2023 ", nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
    };
    for (const char* device : deviceLocales) {
        foundation::Locale::setCurrent(foundation::Locale(device));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(device) + " " + row.text);
            const auto date = row.format ? quelvo::convertStringtoDateWith(row.text, row.format)
                                         : quelvo::convertStringtoDateWith(row.text);
            ASSERT_EQ(date.has_value(), row.expected.has_value());
            if (date) {
                EXPECT_DOUBLE_EQ(date->timeIntervalSince1970(), *row.expected);
            }
        }
    }
}

TEST_F(ServerDates, TheDeviceTimeZoneIsKept) {
    // The zone changes after SetUp, so parsing now uses UTC: midnight on 1 May is 07:00 on the
    // at() scale. Rewriting a time stamp shifts no hours because input and output use the same
    // zone.
    ASSERT_TRUE(foundation::TimeZone::setCurrent("UTC"));
    const auto date = quelvo::convertStringtoDateWith("2023-05-01", "yyyy-MM-dd");
    ASSERT_TRUE(date);
    EXPECT_DOUBLE_EQ(date->timeIntervalSince1970(), at(2023, 5, 1, 7));
    EXPECT_EQ(quelvo::toDateFormat("2023-05-01T14:03:09.120"), "14:03 01/05/2023");
}

}  // namespace
