/*
 * Checks that percent encoding keeps only ASCII letters, digits and -._~ and writes every other
 * byte, including multibyte UTF-8 and NUL, as % with two uppercase hex digits.
 */
#include <gtest/gtest.h>

#include "platform/foundation/PercentEncoding.hpp"

namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"áo thun", "%C3%A1o%20thun"},
        {"a&b=c?d#e/f+g%h", "a%26b%3Dc%3Fd%23e%2Ff%2Bg%25h"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(foundation::percentEncoded(c.text), c.encoded);
}

}  // namespace
