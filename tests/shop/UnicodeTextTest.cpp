/*
 * Checks two text helpers. Under canonical equivalence, precomposed and combining-mark spellings
 * compare equal, while case and trailing spaces still differ and bytes that are not UTF-8 compare
 * as raw bytes. Full upper-casing expands ß to SS and leaves invalid bytes unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/UnicodeText.hpp"

namespace {

TEST(UnicodeText, ComposedAndDecomposedFormsAreTheSameText) {
    struct Case {
        std::string lhs;
        std::string rhs;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"Vàng", "Va\u0300ng", true},
        {"Đỏ", "Đo\u0309", true},
        {"Xanh lá", "Xanh la\u0301", true},
        {"Vàng", "vàng", false},
        {"Vàng", "Vàng ", false},
        {"", "", true},
        {"\xff", "\xfe", false},  // not UTF-8: compared as bytes, never both turned into U+FFFD
        {"\xff", "\xff", true},
    };
    for (const auto& c : cases) EXPECT_EQ(foundation::canonicallyEquivalent(c.lhs, c.rhs), c.equal) << c.lhs;
}

TEST(UnicodeText, FullUpperCase) {
    EXPECT_EQ(foundation::uppercased("all"), "ALL");
    EXPECT_EQ(foundation::uppercased("vàng"), "VÀNG");
    EXPECT_EQ(foundation::uppercased("straße"), "STRASSE");
    EXPECT_EQ(foundation::uppercased("\xff" "a"), "\xff" "a");
}

}  // namespace
