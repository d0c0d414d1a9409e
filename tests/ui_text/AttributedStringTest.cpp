/*
 * Checks that an AttributedString holds its text as UTF-8 bytes split into runs that cover it end
 * to end, that neighbouring runs with equal attributes merge into one, and that appending a string
 * to itself copies both text and runs.
 */
#include <gtest/gtest.h>

#include "platform/foundation/AttributedString.hpp"

namespace {

using foundation::AttributedString;
using foundation::TextAttributes;
using foundation::UnderlineStyle;

TEST(AttributedStringTest, RunsCoverTheTextAndMergeEqualNeighbours) {
    const TextAttributes underlined{.underlineStyle = UnderlineStyle::single};
    AttributedString text("Giá ");
    text.append("100.000đ", underlined);
    text.append(" mỗi", underlined);
    // An empty append adds no run, so the count stays at two.
    text.append("", {});
    EXPECT_EQ(text.string(), "Giá 100.000đ mỗi");
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0], (AttributedString::Run{0, 5, {}}));  // "Giá " is 5 bytes
    EXPECT_EQ(text.runs()[1], (AttributedString::Run{5, text.length() - 5, underlined}));
    EXPECT_EQ(text.attributes(4), TextAttributes{});
    EXPECT_EQ(text.attributes(5), underlined);
    EXPECT_EQ(text.attributes(text.length()), underlined);
    EXPECT_EQ(AttributedString().attributes(0), TextAttributes{});

    // Appending a text to itself doubles it, runs and all.
    text.append(text);
    EXPECT_EQ(text.string(), "Giá 100.000đ mỗiGiá 100.000đ mỗi");
    // Four, not two: the plain start of the copy follows the underlined end, so the two halves
    // cannot merge.
    EXPECT_EQ(text.runs().size(), 4u);
}

}  // namespace
