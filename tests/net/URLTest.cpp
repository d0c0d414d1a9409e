/*
 * Checks that net::URL::make accepts only absolute text with a scheme, a host and characters that
 * are plain or valid percent escapes. An accepted URL must report its scheme in lower case, its
 * host as written and its full text unchanged.
 */
#include "platform/net/URL.hpp"

#include <gtest/gtest.h>

namespace {

TEST(URL, OnlyAbsoluteURLsWithAHostAndPlainCharacters) {
    struct Case {
        const char* text;
        const char* scheme;  // none: refused
        const char* host;
    };
    const Case cases[] = {
        {"https://shop.example/p?id=1#top", "https", "shop.example"},
        {"HTTP://Shop.example/", "http", "Shop.example"},
        {"https://shop.example/%C3%A1o", "https", "shop.example"},
        {"javascript:alert(1)", nullptr, nullptr},
        {"file:///etc/passwd", nullptr, nullptr},
        {"/relative/path", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"https://shop.example/a b", nullptr, nullptr},
        {"https://shop.example/áo", nullptr, nullptr},
        {"https://shop.example/%zz", nullptr, nullptr},
        {"https://", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = net::URL::make(c.text);
        // A null scheme marks a case that make must refuse, so there is nothing further to read
        // from it.
        if (!c.scheme) {
            EXPECT_FALSE(url);
            continue;
        }
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->absoluteString(), c.text);
    }
}

}  // namespace
