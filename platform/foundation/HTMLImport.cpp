/*
 * Turns HTML bytes into an AttributedString. importHTML bounds the input size, decode makes it
 * well-formed UTF-8, and libxml2 parses it in recovery mode with no network. Builder then walks
 * the tree with a stack of inherited styles and a stack of open lists, and writes words, line
 * breaks and list markers with the current attributes. Small parsers read font families, sizes and
 * colours from font attributes and inline style declarations.
 */
#include "platform/foundation/HTMLImport.hpp"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

// Font sizes beyond this are taken as this, so hostile markup cannot push measurements to infinity.
constexpr double maxFontSize = 1000;

// The inherited formatting. Each opened element pushes a changed copy of its parent's, and closing
// pops it.
struct Style {
    FontAttribute font;
    RGBAColor color{0, 0, 0, 1};
    bool underline = false;
    bool preformatted = false;
};

// One open ul or ol. counter numbers the next li of an ordered list.
struct ListState {
    bool ordered = false;
    int counter = 0;
};

bool isAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose content is never shown as text (and never fetched or run).
bool isDropped(std::string_view name) {
    // walk neither opens nor descends into these, so no text, style or list from their subtree
    // reaches the output.
    return isAnyOf(name, {"script", "style", "head", "title", "template", "iframe", "object", "embed", "noembed",
                          "noframes", "frameset", "applet", "svg", "math", "audio", "video", "canvas", "select"});
}

// Opening or closing one of these ends the current line if it has text.
bool isBlock(std::string_view name) {
    return isAnyOf(name, {"p", "div", "li", "ul", "ol", "dl", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6",
                          "blockquote", "pre", "center", "address", "article", "aside", "section", "header",
                          "footer", "nav", "main", "figure", "figcaption", "details", "summary", "fieldset",
                          "form", "hr", "table", "tr", "caption", "dir", "menu"});
}

bool isHTMLSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Only HTML whitespace is stripped; other Unicode spaces stay.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isHTMLSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isHTMLSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters are changed; other bytes pass through unchanged.
std::string lowercased(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Consumes the number from the front of s and leaves the rest, for example "12px" gives 12 with
// "px" left. from_chars also reads "inf" and "nan", so non-finite values are rejected here. On
// failure s is left untouched.
std::optional<double> parseNumber(std::string_view& s) {
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

// The first family of a font-family list, without quotes.
std::optional<std::string> parseFontFamily(std::string_view value) {
    // Only the text before the first comma counts, so `"Open Sans", serif` gives Open Sans. Quotes
    // are removed only when both ends match.
    value = trim(value.substr(0, value.find(',')));
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front()) {
        value = trim(value.substr(1, value.size() - 2));
    }
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

// Examples: "12pt" gives 16, "1.5em" under a 12-point parent gives 18, "50%" under 20 gives 10,
// and "2rem" has an unknown unit and gives nothing.
std::optional<double> parseFontSize(std::string_view value, double parentSize) {
    value = trim(value);
    auto number = parseNumber(value);
    if (!number) return std::nullopt;
    const std::string unit = lowercased(trim(value));
    double size;
    if (unit.empty() || unit == "px") {
        size = *number;  // a bare number is read as pixels, as lenient HTML readers do
    } else if (unit == "pt") {
        size = *number * 4 / 3;
    } else if (unit == "em") {
        size = *number * parentSize;
    } else if (unit == "%") {
        size = *number * parentSize / 100;
    } else {
        return std::nullopt;
    }
    // A negated test, so zero, negative values and NaN are all rejected. A product that overflows
    // to infinity is capped to maxFontSize.
    if (!(size > 0)) return std::nullopt;
    return std::min(size, maxFontSize);
}

std::optional<RGBAColor> parseColor(std::string_view value) {
    value = trim(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // The short form repeats each digit: "#abc" has a = 10, and 10 × 17 = 170, the same as
        // "#aabbcc". In "#336699" the first channel is 3 × 16 + 3 = 51, and 51/255 = 0.2.
        if (hex.size() != 3 && hex.size() != 6) return std::nullopt;
        std::array<int, 6> digits{};
        for (std::size_t i = 0; i < hex.size(); ++i) {
            const char c = hex[i];
            if (c >= '0' && c <= '9') digits[i] = c - '0';
            else if (c >= 'a' && c <= 'f') digits[i] = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digits[i] = c - 'A' + 10;
            else return std::nullopt;
        }
        auto channel = [&](int i) {
            return hex.size() == 3 ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        };
        return RGBAColor{channel(0) / 255.0, channel(1) / 255.0, channel(2) / 255.0, 1};
    }
    // Only comma-separated rgb() with exactly three values or rgba() with exactly four are read,
    // and text after the closing parenthesis is ignored.
    const std::string lower = lowercased(value);
    std::string_view rest = lower;
    const bool hasAlpha = rest.starts_with("rgba(");
    if (!hasAlpha && !rest.starts_with("rgb(")) return std::nullopt;
    rest.remove_prefix(hasAlpha ? 5 : 4);
    std::array<double, 4> channels{0, 0, 0, 1};
    const int count = hasAlpha ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        rest = trim(rest);
        auto number = parseNumber(rest);
        if (!number) return std::nullopt;
        rest = trim(rest);
        double channel = *number;
        if (!rest.empty() && rest.front() == '%') {
            // A percentage scales to 255 for a colour channel and to 1 for alpha, so "50%" gives
            // 0.5 in both cases after the division below. Values are clamped rather than rejected.
            channel = channel * (i == 3 ? 1 : 255) / 100;
            rest.remove_prefix(1);
            rest = trim(rest);
        }
        channels[i] = i == 3 ? std::clamp(channel, 0.0, 1.0) : std::clamp(channel, 0.0, 255.0) / 255;
        const char separator = i + 1 == count ? ')' : ',';
        if (rest.empty() || rest.front() != separator) return std::nullopt;
        rest.remove_prefix(1);
    }
    return RGBAColor{channels[0], channels[1], channels[2], channels[3]};
}

// Declarations are split on ';' and applied in order, so a later one wins. A declaration with no
// colon, an unknown property or a value that fails to parse leaves the style as it was. Anything
// from "!" on, such as "!important", is dropped.
void applyDeclarations(std::string_view css, Style& style, double parentSize) {
    while (!css.empty()) {
        const std::size_t end = css.find(';');
        std::string_view declaration = css.substr(0, end);
        css = end == std::string_view::npos ? std::string_view() : css.substr(end + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lowercased(trim(declaration.substr(0, colon)));
        std::string_view value = trim(declaration.substr(colon + 1));
        if (const std::size_t bang = value.find('!'); bang != std::string_view::npos) value = trim(value.substr(0, bang));
        if (name == "font-family") {
            if (auto family = parseFontFamily(value)) style.font.familyName = std::move(*family);
        } else if (name == "font-size") {
            if (auto size = parseFontSize(value, parentSize)) style.font.pointSize = *size;
        } else if (name == "color") {
            if (auto color = parseColor(value)) style.color = *color;
        }
    }
}

using XmlString = std::unique_ptr<xmlChar, decltype([](xmlChar* p) { xmlFree(p); })>;

// xmlGetProp returns a copy allocated by libxml, which XmlString frees when this returns.
std::optional<std::string> attribute(xmlNode* node, const char* name) {
    XmlString value(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
    if (!value) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value.get()));
}

// Turns the parsed tree into text, walking it without recursion; the parser caps nesting, so the
// style stack stays small.
class Builder {
public:
    AttributedString take() { return std::move(out_); }

    // The walk has no recursion. It goes down into an element's children; when a node has no next
    // sibling, it climbs through its parents, closing each, until one has a sibling. Reaching the
    // document node, which is not an element, ends the walk. An element with no children is opened
    // and closed at once.
    void walk(xmlNode* first) {
        xmlNode* node = first;
        while (node) {
            bool descend = false;
            if (node->type == XML_ELEMENT_NODE) {
                const std::string_view name = reinterpret_cast<const char*>(node->name);
                if (!isDropped(name)) {
                    open(node, name);
                    descend = node->children != nullptr;
                    if (!descend) close(name);
                }
            } else if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content) text(reinterpret_cast<const char*>(node->content));
            }
            if (descend) {
                node = node->children;
                continue;
            }
            while (node && !node->next) {
                node = node->parent;
                // The document node above the top element is not an element, so the climb stops
                // there without closing it.
                if (!node || node->type != XML_ELEMENT_NODE) node = nullptr;
                else close(reinterpret_cast<const char*>(node->name));
            }
            if (node) node = node->next;
        }
    }

private:
    const Style& style() const { return styles_.back(); }

    TextAttributes attributes() const {
        TextAttributes a;
        a.font = style().font;
        a.foregroundColor = style().color;
        if (style().underline) a.underlineStyle = UnderlineStyle::single;
        return a;
    }

    void open(xmlNode* node, std::string_view name) {
        if (isBlock(name)) breakLine();
        Style next = style();
        // The parent's size is taken before the element's own style is applied, so em and % sizes
        // are measured against the inherited size.
        const double parentSize = next.font.pointSize;
        if (name == "b" || name == "strong") next.font.weight = FontWeight::bold;
        else if (name == "i" || name == "em") next.font.italic = true;
        else if (name == "u") next.underline = true;
        else if (name == "pre") next.preformatted = true;
        if (name == "font") {
            if (auto face = attribute(node, "face"); face) {
                if (auto family = parseFontFamily(*face)) next.font.familyName = std::move(*family);
            }
            if (auto color = attribute(node, "color"); color) {
                if (auto parsed = parseColor(*color)) next.color = *parsed;
            }
        }
        // The style attribute is applied after the tag's own effects, so its font family and
        // colour override those from a font tag.
        if (auto css = attribute(node, "style")) applyDeclarations(*css, next, parentSize);
        styles_.push_back(std::move(next));

        if (name == "ul" || name == "ol") {
            lists_.push_back({name == "ol", 0});
        } else if (name == "li") {
            std::string marker = "• ";
            // An li outside any list, or inside ul, gets a bullet. Each ol keeps its own counter,
            // so nested lists number from 1 independently.
            if (!lists_.empty() && lists_.back().ordered) marker = std::to_string(++lists_.back().counter) + ". ";
            emit(marker);
        } else if (name == "br") {
            emit("\n");
            pendingSpace_ = false;
        } else if ((name == "td" || name == "th") && !atLineStart()) {
            pendingSpace_ = true;
            pendingAttributes_ = attributes();
        }
    }

    void close(std::string_view name) {
        if (name == "ul" || name == "ol") {
            if (!lists_.empty()) lists_.pop_back();
        }
        // The base style at the bottom is never popped, so style() always has an entry, even when
        // closes outnumber opens.
        if (styles_.size() > 1) styles_.pop_back();
        if (isBlock(name)) breakLine();
    }

    bool atLineStart() const { return out_.empty() || out_.string().back() == '\n'; }

    void breakLine() {
        pendingSpace_ = false;
        if (!atLineStart()) emit("\n");
    }

    void emit(std::string_view s) { out_.append(s, attributes()); }

    // Preformatted text keeps its whitespace, with CR and CRLF each turned into one LF. Other text
    // collapses each run of whitespace into one pending blank, which takes the attributes in force
    // where the run began.
    void text(std::string_view s) {
        if (style().preformatted) {
            std::string kept;
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] == '\r') {
                    kept += '\n';
                    if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
                } else {
                    kept += s[i];
                }
            }
            pendingSpace_ = false;
            emit(kept);
            return;
        }
        std::string word;
        // The loop runs one step past the end so that the last word is written. Whitespace at the
        // end of a text node leaves the blank pending for the next word, even one in another
        // element.
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (i < s.size() && !isHTMLSpace(s[i])) {
                word += s[i];
                continue;
            }
            if (!word.empty()) {
                // The blank uses the attributes saved when the whitespace was seen, not those of
                // the word that follows.
                if (pendingSpace_ && !atLineStart()) out_.append(" ", pendingAttributes_);
                pendingSpace_ = false;
                emit(word);
                word.clear();
            }
            if (i < s.size() && !pendingSpace_) {
                pendingSpace_ = true;
                pendingAttributes_ = attributes();
            }
        }
    }

    AttributedString out_;
    std::vector<Style> styles_{Style{}};
    std::vector<ListState> lists_;
    // Collapsed whitespace shows as one blank, and only between words on the same line.
    bool pendingSpace_ = false;
    TextAttributes pendingAttributes_;
};

// Reads two bytes per unit in the given byte order. A trailing odd byte becomes one U+FFFD.
std::string utf16ToUTF8(std::string_view bytes, bool bigEndian) {
    icu::UnicodeString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        text.append(static_cast<char16_t>(hi << 8 | lo));
    }
    if (bytes.size() % 2) text.append(char16_t{0xFFFD});
    std::string out;
    text.toUTF8String(out);  // unpaired surrogates become U+FFFD
    return out;
}

// Well-formed UTF-8 for the parser: the byte-order mark picks the encoding, bad sequences and NULs
// become U+FFFD, as a browser decodes them.
std::string decode(std::string_view data) {
    std::string out;
    // A UTF-16 byte-order mark selects little-endian or big-endian decoding. Otherwise the data is
    // read as UTF-8, with a UTF-8 mark removed.
    if (data.starts_with("\xFF\xFE")) {
        out = utf16ToUTF8(data.substr(2), false);
    } else if (data.starts_with("\xFE\xFF")) {
        out = utf16ToUTF8(data.substr(2), true);
    } else {
        if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
        // The round trip through ICU replaces ill-formed UTF-8 sequences with U+FFFD.
        icu::UnicodeString::fromUTF8(icu::StringPiece(data.data(), static_cast<int32_t>(data.size()))).toUTF8String(out);
    }
    std::string clean;
    clean.reserve(out.size());
    for (char c : out) {
        if (c == '\0') clean += "\xEF\xBF\xBD";
        else clean += c;
    }
    return clean;
}

}  // namespace

// Input over maxHTMLImportBytes, or a tree the parser cannot build, gives nothing. Blank input
// gives an empty string without parsing.
std::optional<AttributedString> importHTML(std::string_view data) {
    if (data.size() > maxHTMLImportBytes) return std::nullopt;
    std::string utf8 = decode(data);
    if (trim(utf8).empty()) return AttributedString();
    // A fragment gets a body opened first, so that the parser does not wrap its leading text in an
    // implied paragraph (which would end it with a line break).
    if (lowercased(utf8).find("<body") == std::string::npos) utf8.insert(0, "<body>");

    // No network, no entity loading (the HTML parser never substitutes external entities), and no
    // reading of a charset that the document declares for itself.
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER |
                        HTML_PARSE_IGNORE_ENC;
    // The document is freed by xmlFreeDoc on every return path after this.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8", options), &xmlFreeDoc);
    if (!doc) return std::nullopt;
    Builder builder;
    // Building starts at the document's first child. Nodes that are not elements or text, such as
    // a doctype, are passed over.
    builder.walk(doc->children);
    return builder.take();
}

}  // namespace foundation
