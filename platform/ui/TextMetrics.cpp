/*
 * Measures text with fixed per-font rules and lays it out in lines. lines() converts the UTF-8
 * text to UTF-16 for ICU and keeps a map back to UTF-8 offsets. It then splits the text into
 * grapheme clusters, each measured with the font of the run it starts in, and marks where ICU
 * allows a wrap. Finally it walks the clusters with prefix sums of their widths, closing lines by
 * width, line count and height. boundingRect and size fold those lines into one rectangle, and
 * shared() returns whatever setShared installed last.
 */
#include "platform/ui/TextMetrics.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {
namespace {

// Slack for comparing summed widths and heights with their limits, so rounding in a sum of
// fractional advances does not push out a line that exactly fills the limit.
constexpr double epsilon = 1e-9;

std::shared_ptr<TextMetrics>& installed() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}

// Scales the point size before advances are taken: medium ×1.04, then 0.03 more per heavier step
// up to black ×1.16; any other weight keeps ×1. For 12 pt bold the size is 13.2, so a Latin letter
// advances 6.6.
double weightFactor(Font::Weight weight) {
    switch (weight) {
        case Font::Weight::medium: return 1.04;
        case Font::Weight::semibold: return 1.07;
        case Font::Weight::bold: return 1.1;
        case Font::Weight::heavy: return 1.13;
        case Font::Weight::black: return 1.16;
        default: return 1;
    }
}

// Only the first code point classes a cluster in advance(); an empty view gives 0, and a malformed
// sequence gives U+FFFD, so it measures like a replacement character.
UChar32 firstCodePoint(std::string_view s) {
    if (s.empty()) return 0;
    int32_t i = 0;
    UChar32 c;
    U8_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
    return c < 0 ? 0xFFFD : c;
}

bool isLineBreak(UChar32 c) {
    return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

// Break iterators are costly to make, so each thread keeps one of each kind.
icu::BreakIterator& iterator(bool lines) {
    // `lines` selects the line-break iterator, kept in `words`; otherwise the grapheme iterator is
    // used. Creation failure throws rather than leaving the slot empty.
    thread_local std::unique_ptr<icu::BreakIterator> characters, words;
    auto& slot = lines ? words : characters;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                         : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !slot) throw std::runtime_error("text break iterator unavailable");
    }
    return *slot;
}

struct Cluster {
    std::size_t start = 0;  // UTF-8 offset
    double width = 0;
    double lineHeight = 0;
    bool lineBreak = false;
    bool blank = false;
    bool breakBefore = false;  // a line may start here
};

bool truncates(LineBreakMode mode) {
    return mode == LineBreakMode::byClipping || mode == LineBreakMode::byTruncatingHead ||
           mode == LineBreakMode::byTruncatingTail || mode == LineBreakMode::byTruncatingMiddle;
}

}  // namespace

TextMetrics& TextMetrics::shared() {
    static TextMetrics fallback;
    auto& metrics = installed();
    return metrics ? *metrics : fallback;
}

void TextMetrics::setShared(std::shared_ptr<TextMetrics> metrics) {
    installed() = std::move(metrics);
}

double TextMetrics::advance(std::string_view grapheme, const Font& font) const {
    const UChar32 c = firstCodePoint(grapheme);
    const double size = font.pointSize() * weightFactor(font.weight());
    // Tab is a control character and would measure 0 below, so it is given the narrow advance
    // first.
    if (c == '\t') return 0.5 * size;
    const int8_t category = u_charType(c);
    if (category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_NON_SPACING_MARK ||
        category == U_ENCLOSING_MARK || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
        return 0;
    }
    // Wide and fullwidth East Asian characters and emoji take the full size, everything else half:
    // at 12 pt regular, "A" is 6 and a CJK ideograph is 12.
    const int eastAsianWidth = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    const bool emoji = u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
                       grapheme.find("\xEF\xB8\x8F") != std::string_view::npos;  // U+FE0F asks for emoji style
    if (eastAsianWidth == U_EA_WIDE || eastAsianWidth == U_EA_FULLWIDTH || emoji) return size;
    return 0.5 * size;
}

double TextMetrics::ascender(const Font& font) const {
    return 0.95 * font.pointSize();
}

double TextMetrics::descender(const Font& font) const {
    return -0.25 * font.pointSize();
}

double TextMetrics::lineHeight(const Font& font) const {
    return 1.2 * font.pointSize();
}

std::vector<TextMetrics::Line> TextMetrics::lines(const foundation::AttributedString& text, Size size,
                                                  const Font& defaultFont, int numberOfLines,
                                                  LineBreakMode mode) const {
    const std::string& s = text.string();
    if (s.empty()) return {};
    // Zero, negative, infinite and NaN limits all mean none; `unlimited` is infinity, so every
    // comparison against it passes.
    const auto limited = [](double v) { return std::isfinite(v) && v > 0; };
    const double maxWidth = limited(size.width) ? size.width : unlimited;
    const double maxHeight = limited(size.height) ? size.height : unlimited;
    // A one-line clipping or truncating layout keeps everything on one line and is capped to the
    // width in closeLine instead.
    const bool wraps = maxWidth != unlimited && !(numberOfLines == 1 && truncates(mode));

    // UTF-16 for ICU, remembering where each unit came from in the UTF-8 text.
    icu::UnicodeString units;
    // utf8Offset[u] is the UTF-8 start of the code point holding UTF-16 unit u, and the last entry
    // maps units.length() to s.size(). For "aé😀" the units a, é, high, low get 0, 1, 3, 3, then 7.
    std::vector<std::size_t> utf8Offset;
    utf8Offset.reserve(s.size() + 1);
    for (int32_t i = 0, n = static_cast<int32_t>(s.size()); i < n;) {
        const auto start = static_cast<std::size_t>(i);
        UChar32 c;
        U8_NEXT(s.data(), i, n, c);
        if (c < 0) c = 0xFFFD;
        units.append(c);
        while (utf8Offset.size() < static_cast<std::size_t>(units.length())) utf8Offset.push_back(start);
    }
    utf8Offset.push_back(s.size());

    std::vector<Font> runFonts;
    std::vector<double> runLineHeights;
    for (const auto& run : text.runs()) {
        runFonts.push_back(run.attributes.font ? Font(*run.attributes.font) : defaultFont);
        runLineHeights.push_back(lineHeight(runFonts.back()));
    }

    std::vector<Cluster> clusters;
    icu::BreakIterator& graphemes = iterator(false);
    graphemes.setText(units);
    std::size_t run = 0;
    for (int32_t from = graphemes.first(), to = graphemes.next(); to != icu::BreakIterator::DONE;
         from = to, to = graphemes.next()) {
        Cluster cluster;
        cluster.start = utf8Offset[from];
        const std::string_view grapheme(s.data() + cluster.start, utf8Offset[to] - cluster.start);
        while (run + 1 < text.runs().size() && text.runs()[run + 1].location <= cluster.start) ++run;
        const UChar32 first = units.char32At(from);
        cluster.lineBreak = isLineBreak(first);
        cluster.blank = u_isWhitespace(first);
        cluster.width = cluster.lineBreak ? 0 : advance(grapheme, runFonts[run]);
        cluster.lineHeight = runLineHeights[run];
        clusters.push_back(cluster);
    }
    // Opportunities that fall inside a cluster match no cluster start and are dropped. With
    // byCharWrapping nothing is marked, so every overflow breaks just before the overflowing
    // cluster.
    if (wraps && mode != LineBreakMode::byCharWrapping) {
        icu::BreakIterator& opportunities = iterator(true);
        opportunities.setText(units);
        std::size_t k = 0;
        for (int32_t at = opportunities.first(); at != icu::BreakIterator::DONE; at = opportunities.next()) {
            const std::size_t offset = utf8Offset[at];
            while (k < clusters.size() && clusters[k].start < offset) ++k;
            if (k < clusters.size() && clusters[k].start == offset) clusters[k].breakBefore = true;
        }
    }

    const std::size_t n = clusters.size();
    // advanceBefore[k] is the width of clusters [0, k), so clusters [a, b) measure
    // advanceBefore[b] − advanceBefore[a]. For example, widths 6, 6, 0 give 0, 6, 12, 12.
    std::vector<double> advanceBefore(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) advanceBefore[k + 1] = advanceBefore[k] + clusters[k].width;

    std::vector<Line> result;
    double usedHeight = 0;
    bool full = false;
    // Closes the line of clusters [first, end); the next line starts at cluster `next`.
    const auto closeLine = [&](std::size_t first, std::size_t end, std::size_t next) {
        Line line;
        line.location = first < n ? clusters[first].start : s.size();
        line.length = (next < n ? clusters[next].start : s.size()) - line.location;
        std::size_t contentEnd = end;
        while (contentEnd > first && (clusters[contentEnd - 1].blank || clusters[contentEnd - 1].lineBreak)) {
            --contentEnd;
        }
        line.width = advanceBefore[contentEnd] - advanceBefore[first];
        if (!wraps) line.width = std::min(line.width, maxWidth);
        for (std::size_t k = first; k < end; ++k) line.height = std::max(line.height, clusters[k].lineHeight);
        // An empty line only occurs after a final line break; it takes the height of that break.
        if (first == end) line.height = clusters[std::min(first, n - 1)].lineHeight;
        // The first line is kept whatever its height; a later line that would pass the height
        // limit is dropped and ends the layout. With a limit of 30 and lines of 14.4, two lines
        // (28.8) fit and the third is dropped.
        if (!result.empty() && usedHeight + line.height > maxHeight + epsilon) {
            full = true;
            return;
        }
        usedHeight += line.height;
        result.push_back(line);
        full = numberOfLines > 0 && result.size() >= static_cast<std::size_t>(numberOfLines);
    };

    std::size_t start = 0;
    std::size_t lastBreak = 0;  // the latest place after `start` where the line may wrap, or 0
    for (std::size_t k = 0; k < n && !full; ++k) {
        const Cluster& cluster = clusters[k];
        if (cluster.lineBreak) {
            closeLine(start, k + 1, k + 1);
            start = k + 1;
            lastBreak = 0;
            continue;
        }
        // The first cluster of a line always stays on it, so a line holds at least one cluster
        // even when that cluster alone is wider than the limit.
        if (!wraps || k == start) continue;
        if (cluster.breakBefore) lastBreak = k;
        // Blanks hang past the edge; only a visible character makes the line overflow.
        if (cluster.blank || advanceBefore[k + 1] - advanceBefore[start] <= maxWidth + epsilon) continue;
        // With limit 20 and advances of 6, "abc defgh" overflows at "d", where a break is allowed,
        // so the first line is "abc " with width 18. "defgh" then overflows at "g" with no break
        // and splits into "def" and "gh".
        const std::size_t at = lastBreak > start ? lastBreak : k;
        closeLine(start, at, at);
        start = at;
        lastBreak = 0;
        if (!full && k > start && advanceBefore[k + 1] - advanceBefore[start] > maxWidth + epsilon) {
            // The word that moved down is still too long: break it between characters.
            closeLine(start, k, k);
            start = k;
        }
    }
    // Emits the remaining clusters as the last line or, when the text ends with a line break, an
    // empty last line.
    if (!full && (start < n || clusters[n - 1].lineBreak)) closeLine(start, n, n);
    return result;
}

Rect TextMetrics::boundingRect(const foundation::AttributedString& text, Size size, const Font& defaultFont,
                               int numberOfLines, LineBreakMode mode) const {
    Rect rect;
    for (const auto& line : lines(text, size, defaultFont, numberOfLines, mode)) {
        rect.size.width = std::max(rect.size.width, line.width);
        rect.size.height += line.height;
    }
    return rect;
}

Rect TextMetrics::boundingRect(std::string_view text, Size size, const Font& font, int numberOfLines,
                               LineBreakMode mode) const {
    return boundingRect(foundation::AttributedString(std::string(text)), size, font, numberOfLines, mode);
}

Size TextMetrics::size(std::string_view text, const Font& font) const {
    return boundingRect(text, {unlimited, unlimited}, font).size;
}

Size TextMetrics::size(const foundation::AttributedString& text, const Font& defaultFont) const {
    return boundingRect(text, {unlimited, unlimited}, defaultFont).size;
}

}  // namespace ui
