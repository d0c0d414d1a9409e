/*
 * Tests Font's factories and family lookup, and TextMetrics, which measures plain and attributed
 * strings into sizes and breaks them into lines. A subclass that overrides advance and lineHeight
 * can replace the shared TextMetrics instance. At size 10 the default metrics give 5 per Latin
 * character and 12 per line, and every expected value below is built on those two numbers.
 */
#include <gtest/gtest.h>

#include "platform/ui/Font.hpp"
#include "platform/ui/TextMetrics.hpp"

namespace {

using foundation::AttributedString;
using ui::Font;
using ui::LineBreakMode;
using ui::Size;
using ui::TextMetrics;

// Used as a width or height bound, it sets no limit on that side.
constexpr double inf = TextMetrics::unlimited;

// At 10 points a Latin character is 5 wide and a line 12 high.
const Font ten = Font::systemFont(10);

TEST(FontTest, FactoriesAndNamedFamilies) {
    const Font system = Font::systemFont(17);
    EXPECT_EQ(system.familyName(), "System");
    EXPECT_EQ(system.pointSize(), 17);
    EXPECT_EQ(system.weight(), Font::Weight::regular);
    EXPECT_FALSE(system.isItalic());
    // A line is 1.2 times the point size, so 17 gives 20.4, and 10 gives the 12 used throughout.
    EXPECT_DOUBLE_EQ(system.lineHeight(), 20.4);
    EXPECT_DOUBLE_EQ(system.ascender() - system.descender(), system.lineHeight());

    EXPECT_EQ(Font::systemFont(16, Font::Weight::light).weight(), Font::Weight::light);
    EXPECT_EQ(Font::boldSystemFont(14).weight(), Font::Weight::bold);
    EXPECT_TRUE(Font::italicSystemFont(14).isItalic());
    EXPECT_EQ(Font::systemFont(14).withSize(20), Font::systemFont(20));

    ASSERT_TRUE(Font::named("OpenSans", 13).has_value());
    EXPECT_EQ(Font::named("OpenSans", 13)->familyName(), "OpenSans");
    EXPECT_FALSE(Font::named("NoSuchFamily", 13).has_value());
    // Family lookup matches names exactly, case included, and gives no value for an unknown
    // family.
    EXPECT_FALSE(Font::named("opensans", 13).has_value());

    // A text attribute naming an unknown family falls back to the system family at its size.
    const Font fallback(foundation::FontAttribute{"NoSuchFamily", 13, Font::Weight::bold, true});
    EXPECT_EQ(fallback, Font(foundation::FontAttribute{"System", 13, Font::Weight::bold, true}));
}

struct MeasureCase {
    const char* name;
    std::string text;
    double width;
    int lines;
    LineBreakMode mode;
    Size expected;
};

TEST(TextMetricsTest, MeasuresWrapsAndLimitsLines) {
    const auto wrap = LineBreakMode::byWordWrapping;
    // "abcdefghij" at width 22 fits four characters (20) per line, so 4+4+2 makes three lines, 36
    // high. Word wrapping moves "cdefg" whole to the next line, while character wrapping fills "ab
    // cde" to 30. CRLF counts as one break. Combining marks add no width, so both spellings of the
    // Vietnamese are 13 characters, 65 wide. The two ideographs, the emoji and the flag pair count
    // as four glyphs of 10.
    const MeasureCase cases[] = {
        {"empty", "", inf, 0, wrap, {0, 0}},
        {"one line", "hello", inf, 0, wrap, {25, 12}},
        {"fits the width", "hello world", 60, 0, wrap, {55, 12}},
        {"wraps at the blank, which hangs", "hello world", 30, 0, wrap, {25, 24}},
        {"line limit", "hello world again", 30, 2, wrap, {25, 24}},
        {"long word breaks between characters", "abcdefghij", 22, 0, wrap, {20, 36}},
        {"word wrapping keeps the word whole", "ab cdefg", 30, 0, wrap, {25, 24}},
        {"character wrapping fills the line", "ab cdefg", 30, 0, LineBreakMode::byCharWrapping, {30, 24}},
        {"one truncated line is cut to the width", "hello world", 30, 1, LineBreakMode::byTruncatingTail, {30, 12}},
        {"one wrapped line keeps the first line", "hello world", 30, 1, wrap, {25, 12}},
        {"hard breaks", "a\nbb\r\nccc", inf, 0, wrap, {15, 36}},
        {"a final break opens an empty line", "a\n", inf, 0, wrap, {5, 24}},
        {"hard breaks count against the limit", "a\nbb\nccc", inf, 2, LineBreakMode::byTruncatingTail, {10, 24}},
        {"a zero width sets no limit", "hello world", 0, 0, wrap, {55, 12}},
        {"composed Vietnamese", "Vi\u1EC7t Nam c\u1ED9ng", inf, 0, wrap, {65, 12}},
        {"decomposed Vietnamese", "Vie\u0323\u0302t Nam co\u0323\u0302ng", inf, 0, wrap, {65, 12}},
        {"wide characters and emoji are full width", "\u65E5\u672C\U0001F44D\U0001F1FB\U0001F1F3", inf, 0, wrap,
         {40, 12}},
        {"controls and format characters take no width", "a\u200Bb\u0007", inf, 0, wrap, {10, 12}},
    };
    for (const auto& c : cases) {
        // The width bound is the case's, the height is unlimited, and the origin comes back as
        // zero.
        const auto rect = TextMetrics::shared().boundingRect(c.text, {c.width, inf}, ten, c.lines, c.mode);
        EXPECT_DOUBLE_EQ(rect.size.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(rect.size.height, c.expected.height) << c.name;
        EXPECT_EQ(rect.origin, ui::Point::zero()) << c.name;
    }
}

TEST(TextMetricsTest, LinesCoverTheTextAndRespectTheHeight) {
    // At width 30 each word takes a line, and a line's length includes its trailing blank, so the
    // locations step 0, 6, 12 in bytes.
    const auto lines = TextMetrics::shared().lines(AttributedString("hello world again"), {30, inf}, ten);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].location, 0u);
    EXPECT_EQ(lines[0].length, 6u);  // "hello " with its hanging blank
    EXPECT_EQ(lines[1].location, 6u);
    EXPECT_EQ(lines[2].location, 12u);
    EXPECT_EQ(lines[2].length, 5u);

    // Only the lines that fit the height are kept, but always one.
    EXPECT_EQ(TextMetrics::shared().lines(AttributedString("hello world again"), {30, 25}, ten).size(), 2u);
    EXPECT_EQ(TextMetrics::shared().lines(AttributedString("hello world again"), {30, 1}, ten).size(), 1u);
}

TEST(TextMetricsTest, FontsWeightsAndRuns) {
    auto& metrics = TextMetrics::shared();
    EXPECT_GT(metrics.size("hello", Font::systemFont(20)).width, metrics.size("hello", ten).width);
    // Bold gives 5.5 a character at size 10, so "hello" is 27.5 wide.
    EXPECT_DOUBLE_EQ(metrics.size("hello", Font::boldSystemFont(10)).width, 27.5);
    // The medium weight also measures wider than regular.
    EXPECT_LT(metrics.size("hello", ten).width, metrics.size("hello", Font::systemFont(10, Font::Weight::medium)).width);

    // Runs without a font take the default; the tallest font sets the line height.
    AttributedString text("ab");
    text.append("cd", {.font = Font::systemFont(20)});
    EXPECT_EQ(metrics.size(text, ten), (Size{30, 24}));
}

TEST(TextMetricsTest, SharedMetricsCanBeReplaced) {
    // Every advance is 1 and every line is 2 high, so five-character "hello" measures 5×2.
    struct Monospace : TextMetrics {
        double advance(std::string_view, const Font&) const override { return 1; }
        double lineHeight(const Font&) const override { return 2; }
    };
    TextMetrics::setShared(std::make_shared<Monospace>());
    const Size replaced = TextMetrics::shared().size("hello", ten);
    // Font::lineHeight reads from the shared metrics, so it must be sampled before the reset.
    const double lineHeight = ten.lineHeight();
    // Passing null restores the default metrics, as the last check shows.
    TextMetrics::setShared(nullptr);
    EXPECT_EQ(replaced, (Size{5, 2}));
    EXPECT_EQ(lineHeight, 2);
    EXPECT_EQ(TextMetrics::shared().size("hello", ten), (Size{25, 12}));
}

}  // namespace
