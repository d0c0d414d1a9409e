/*
 * Runs HTML strings through importHTML and checks three things: the plain text it yields, the
 * attributes of the runs it builds from inline tags, span styles and font tags, and how a byte
 * order mark picks the encoding. It also checks that deep or malformed markup stays bounded and
 * that input over the size cap is refused. The tests are table-driven: each loops over its cases
 * and tags every failure with the case's name or input.
 */
#include <gtest/gtest.h>

#include "platform/foundation/HTMLImport.hpp"

namespace {

using foundation::AttributedString;
using foundation::FontWeight;
using foundation::importHTML;
using foundation::TextAttributes;

// Builds the hostile inputs by joining `piece` `times` times. Reserving first avoids repeated
// reallocation for the cases repeated a hundred thousand times.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The attributes at the first occurrence of `needle`.
TextAttributes at(const AttributedString& text, std::string_view needle) {
    // The offset is in bytes, the same index that attributes takes. A missing needle records a
    // failure and falls back to offset 0, so the test carries on with a valid position.
    const auto position = text.string().find(needle);
    EXPECT_NE(position, std::string::npos) << needle;
    return text.attributes(position == std::string::npos ? 0 : position);
}

// The expected strings spell out the whitespace rules. Runs of blanks collapse to one, and a blank
// never starts a line. A block or paragraph ends in a single line break even when nested. Inside
// pre, blanks are kept and CRLF becomes LF. Unknown entities are left as written.
TEST(HTMLImportTest, Text) {
    struct Case {
        const char* name;
        std::string html;
        std::string expected;
    };
    const Case cases[] = {
        {"plain text", "Giá 100.000đ", "Giá 100.000đ"},
        {"inline tags", "<b>bold</b> <i>it</i> <u>un</u>", "bold it un"},
        {"line break", "a<br>b<br/>c", "a\nb\nc"},
        {"a paragraph ends with a line break", "<p>Hi</p>", "Hi\n"},
        {"paragraphs", "<p>a</p><p>b</p>", "a\nb\n"},
        {"blocks between inline text", "x<div>y</div>z", "x\ny\nz"},
        {"nested blocks break once", "<div><p>a</p></div><div><div>b</div></div>", "a\nb\n"},
        {"whitespace collapses", "  a \n\t b  <b> c </b> d ", "a b c d"},
        {"no blank at a line start", "a <br> b", "a\nb"},
        {"entities", "a &amp; b&nbsp;c &#65;&#x42; &lt;x&gt; &quot;q&quot;", "a & b\u00A0c AB <x> \"q\""},
        {"unknown entity stays", "&bogus; x", "&bogus; x"},
        {"script, style and head are dropped",
         "<html><head><title>T</title><style>p{color:red}</style></head><body><script>alert(1)</script>ok"
         "<noscript>ns</noscript></body></html>",
         "okns"},
        {"sources are never shown or read",
         "<img src=\"http://127.0.0.1:9/x.png\">t<iframe src=\"http://127.0.0.1:9/\">f</iframe>"
         "<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/s.css\">",
         "t"},
        {"a whole document", "<!DOCTYPE html><html><body>Hi <b>there</b></body></html>", "Hi there"},
        {"unclosed tags", "<b>bold <i>both", "bold both"},
        {"stray closing tags", "a</b></i></span>b", "ab"},
        {"lists", "<ul><li>a</li><li>b</li></ul><ol><li>c</li><li>d</li></ol>", "• a\n• b\n1. c\n2. d\n"},
        {"preformatted text keeps its blanks", "<pre>a  b\r\nc</pre>", "a  b\nc\n"},
        {"a line feed is a blank", "Hello\nworld", "Hello world"},
        {"comments", "a<!-- hidden -->b", "ab"},
        {"a declared charset is ignored", "<meta charset=\"iso-8859-1\">Vi\u1EC7t", "Vi\u1EC7t"},
        {"broken UTF-8 and NULs are replaced", std::string("a\xFF" "b\0c", 5), "a\uFFFDb\uFFFDc"},
        {"empty", "", ""},
    };
    // importHTML returns an optional, and it is present for every case here, including the empty
    // input, which gives empty text.
    for (const auto& c : cases) {
        const auto result = importHTML(c.html);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(result->string(), c.expected) << c.name;
    }
}

// The underline is an optional attribute, so plain text leaves it unset rather than setting it to
// none. Nested strong and em combine bold with italic.
TEST(HTMLImportTest, TagsBecomeRuns) {
    const auto text = importHTML("plain <b>bold</b> <i>it</i> <u>un</u> <strong><em>both</em></strong>");
    ASSERT_TRUE(text);
    // Every run has the default font and colour unless a tag or style changes them.
    EXPECT_EQ(at(*text, "plain").font, foundation::FontAttribute{});
    EXPECT_EQ(at(*text, "plain").foregroundColor, (foundation::RGBAColor{0, 0, 0, 1}));
    EXPECT_FALSE(at(*text, "plain").underlineStyle);
    EXPECT_EQ(at(*text, "bold").font->weight, FontWeight::bold);
    EXPECT_FALSE(at(*text, "bold").font->italic);
    EXPECT_TRUE(at(*text, "it").font->italic);
    EXPECT_EQ(at(*text, "it").font->weight, FontWeight::regular);
    EXPECT_EQ(at(*text, "un").underlineStyle, foundation::UnderlineStyle::single);
    EXPECT_EQ(at(*text, "both").font->weight, FontWeight::bold);
    EXPECT_TRUE(at(*text, "both").font->italic);
    // The first " it" starts at the blank between the bold and italic words, so this checks that a
    // blank outside every tag keeps the regular weight.
    EXPECT_EQ(at(*text, " it").font->weight, FontWeight::regular);
}

TEST(HTMLImportTest, SpanStyles) {
    // The markup the module wraps around its HTML descriptions.
    const auto text = importHTML(
        "<span style=\"font-family: 'OpenSans'; font-size: 13.002773925104023\">Mô tả <b>đậm</b></span> after");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "Mô tả đậm after");
    // The span's family and size reach its text, and the nested b keeps them while adding bold.
    // Text after the closing span returns to the default font.
    EXPECT_EQ(at(*text, "Mô").font, (foundation::FontAttribute{"OpenSans", 13.002773925104023}));
    EXPECT_EQ(at(*text, "đậm").font, (foundation::FontAttribute{"OpenSans", 13.002773925104023, FontWeight::bold}));
    EXPECT_EQ(at(*text, "after").font, foundation::FontAttribute{});

    struct Case {
        std::string style;
        double size;
    };
    // Each size resolves against the enclosing div's 10px. 12pt becomes 16, 2em becomes 20, 150%
    // becomes 15, and a bare number is taken as given. An unparsable or negative size keeps the
    // inherited 10, and a huge one is clamped to 1000. Property names and units ignore case, and
    // !important is dropped.
    const Case sizes[] = {{"font-size: 14px", 14}, {"font-size:12pt", 16},    {"font-size: 2em", 20},
                          {"font-size: 150%", 15}, {"font-size: 13", 13},     {"font-size: big", 10},
                          {"font-size: -5px", 10}, {"font-size: 1e308", 1000}, {"FONT-SIZE: 11PX !important", 11}};
    for (const auto& c : sizes) {
        const auto sized = importHTML("<div style=\"font-size:10px\"><span style=\"" + c.style + "\">x</span></div>");
        ASSERT_TRUE(sized);
        EXPECT_DOUBLE_EQ(at(*sized, "x").font->pointSize, c.size) << c.style;
    }

    struct ColorCase {
        std::string html;
        foundation::RGBAColor color;
    };
    // A three-digit hex value doubles each digit, and rgb channels are divided by 255. Too few
    // digits or an unclosed rgb leaves the default black. The font tag's color and the body's
    // style also colour their text.
    const ColorCase colors[] = {
        {"<span style=\"color: #FF0000\">x</span>", {1, 0, 0, 1}},
        {"<span style=\"color:#0f0\">x</span>", {0, 1, 0, 1}},
        {"<span style=\"color: rgb(0, 0, 255)\">x</span>", {0, 0, 1, 1}},
        {"<span style=\"color: rgba(255, 255, 255, 0.5)\">x</span>", {1, 1, 1, 0.5}},
        {"<font color=\"#000080\" face=\"OpenSans, sans-serif\">x</font>", {0, 0, 128 / 255.0, 1}},
        {"<body style=\"color: #FF0000\">x</body>", {1, 0, 0, 1}},
        {"<span style=\"color: #12\">x</span>", {0, 0, 0, 1}},
        {"<span style=\"color: rgb(1, 2\">x</span>", {0, 0, 0, 1}},
    };
    for (const auto& c : colors) {
        const auto colored = importHTML(c.html);
        ASSERT_TRUE(colored);
        EXPECT_EQ(at(*colored, "x").foregroundColor, c.color) << c.html;
    }
    // The font tag's face list yields its first family only.
    EXPECT_EQ(at(*importHTML(colors[4].html), "x").font->familyName, "OpenSans");
}

// Encodes the same markup as UTF-16 in both byte orders, each behind its byte order mark, and also
// as UTF-8 with its mark. The emoji lies outside the basic plane and becomes a surrogate pair, so
// the unit-by-unit byte split also tests pairing. All three must give the same text and the same
// bold run.
TEST(HTMLImportTest, ByteOrderMarkDecidesTheEncoding) {
    const std::u16string markup = u"<b>Vi\u1EC7t</b> \U0001F44D";
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (char16_t unit : markup) {
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    for (const auto& bytes : {little, big, std::string("\xEF\xBB\xBF<b>Vi\u1EC7t</b> \U0001F44D")}) {
        const auto text = importHTML(bytes);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), "Vi\u1EC7t \U0001F44D");
        EXPECT_EQ(at(*text, "Vi").font->weight, FontWeight::bold);
    }
}

TEST(HTMLImportTest, HostileInputIsBounded) {
    // Each completes with some text or none, without crashing or exhausting the stack.
    const std::string inputs[] = {
        "before" + repeated("<b>", 100000) + "deep",
        repeated("<div>", 100000) + "deep",
        repeated("<span style=\"font-size:2em\">", 30000) + "big",
        repeated("<a>", 50000),
        repeated("<p>a", 50000),
        repeated("<ul><li>", 50000),
        repeated("<b></i>", 50000),
        repeated("<table><tr><td>", 50000),
        "<<<>>><b <i =\"",
        "</" + repeated("<!--", 1000),
    };
    for (const auto& input : inputs) {
        // Each input stays under the byte cap, so what is tested is nesting depth, not length.
        ASSERT_LE(input.size(), foundation::maxHTMLImportBytes);
        const auto text = importHTML(input);
        if (text) {
            // Thirty thousand nested 2em spans would double the size at each level. The clamp
            // keeps every run at or below 1000 points.
            for (const auto& run : text->runs()) EXPECT_LE(run.attributes.font->pointSize, 1000);
        }
    }
    // At a modest depth no text is lost: the hundred unclosed b tags add nothing to the string.
    EXPECT_EQ(importHTML("before" + repeated("<b>", 100) + "deep")->string(), "beforedeep");
    // One byte over maxHTMLImportBytes gives no value at all, rather than truncated text.
    EXPECT_FALSE(importHTML(std::string(foundation::maxHTMLImportBytes + 1, 'a')).has_value());
}

}  // namespace
