/*
 * Text helpers built on ICU and the platform's foundation layer. Entity decoding scans for each
 * '&', takes the text up to the next ';' as one reference, decodes it through decodeEntity and
 * codePoint, and writes the scalar back as UTF-8. The email check uses an ICU pattern compiled
 * once. Character counting uses ICU grapheme breaks, which both the phone check and
 * charactersArray rely on. The date helpers build a fresh formatter on each call and pin it
 * through fixedFormat before setting the pattern.
 */
#include "Quelvo/Extensions/String+Utilities.hpp"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/HTMLImport.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/ui/TextMetrics.hpp"

namespace quelvo {

namespace {

// Looked up by the whole reference, '&' and ';' included, so "&amp;" matches but "&AMP;" does not.
// The table is built once, on first use.
const std::unordered_map<std::string_view, char32_t>& characterEntities() {
    static const std::unordered_map<std::string_view, char32_t> entities = {
        {"&quot;", U'\u0022'}, {"&amp;", U'\u0026'},  {"&apos;", U'\u0027'},  {"&lt;", U'\u003C'},
        {"&gt;", U'\u003E'},   {"&nbsp;", U'\u00A0'}, {"&diams;", U'\u2666'},
    };
    return entities;
}

// Encodes one scalar as 1 to 4 UTF-8 bytes, chosen by range. For example, U+00A0 gives 0xC2 0xA0
// and U+2666 gives 0xE2 0x99 0xA6. Scalars reach it only from codePoint or the entity table, so
// surrogates never arrive here.
void appendUTF8(std::string& out, char32_t scalar) {
    if (scalar < 0x80) {
        out.push_back(static_cast<char>(scalar));
    } else if (scalar < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (scalar >> 6)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else if (scalar < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (scalar >> 12)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (scalar >> 18)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    }
}

// Only digits of the base: no sign, no blanks, nothing after them.
std::optional<char32_t> codePoint(std::string_view digits, int base) {
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    uint32_t value = 0;
    // Parsing into uint32_t makes an over-long digit run report out of range and yield nothing.
    // For example, "41" in base 16 gives 0x41.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Surrogate halves and values past the last Unicode scalar are refused, so the reference is
    // kept as written.
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
}

std::optional<char32_t> decodeEntity(std::string_view entity) {
    // The caller always passes text running from '&' through ';'. Example: "&#x41;" leaves the
    // digits "41", read in base 16, and "&#65;" leaves "65", read in base 10.
    const std::string_view body = entity.substr(0, entity.size() - 1);  // without the ";"
    // The hex test must come first, because "&#x..." also starts with "&#". Otherwise the 'x'
    // would reach the decimal parse and fail.
    if (body.starts_with("&#x") || body.starts_with("&#X")) return codePoint(body.substr(3), 16);
    if (body.starts_with("&#")) return codePoint(body.substr(2), 10);
    const auto& entities = characterEntities();
    // Named references are matched on the full entity, not on the body without ';'.
    if (auto found = entities.find(entity); found != entities.end()) return found->second;
    return std::nullopt;
}

// A formatter for the fixed formats the server writes: its texts never depend on the device's
// language or calendar; the time zone stays the device's.
foundation::DateFormatter& fixedFormat(foundation::DateFormatter& formatter) {
    formatter.setLocale(foundation::Locale("en_US_POSIX"));
    formatter.setCalendar(foundation::Calendar(foundation::Calendar::Identifier::gregorian));
    return formatter;
}

}  // namespace

// Reserving the input size is enough, because each decoded reference is shorter in UTF-8 than its
// own text and undecoded text is copied unchanged.
std::string stringByDecodingHTMLEntities(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    // Example: "a&lt;b" copies "a", decodes "&lt;" to "<", and the tail "b" is added after the
    // loop.
    while (true) {
        const std::size_t ampersand = text.find('&', position);
        if (ampersand == std::string::npos) break;
        result.append(text, position, ampersand - position);
        // position moves to the '&' first, so that when no ';' follows, the tail appended after
        // the loop starts at that '&'.
        position = ampersand;
        const std::size_t semicolon = text.find(';', position);
        if (semicolon == std::string::npos) break;
        const std::string_view entity(text.data() + ampersand, semicolon - ampersand + 1);
        // Scanning resumes after the ';', so the output of a decode is never scanned again.
        position = semicolon + 1;
        if (auto decoded = decodeEntity(entity)) {
            appendUTF8(result, *decoded);
        } else {
            result.append(entity);
        }
    }
    result.append(text, position, std::string::npos);
    return result;
}

std::string htmlDecoded(const std::string& text) {
    if (auto imported = foundation::importHTML(text)) return imported->string();
    return text;
}

double textWidth(const std::string& text, const std::optional<ui::Font>& font) {
    // The default is a font built from an empty FontAttribute.
    const ui::Font measured = font ? *font : ui::Font(foundation::FontAttribute{});
    return ui::TextMetrics::shared().size(text, measured).width;
}

bool checkValidationEmail(const std::string& text) {
    // ICU's matcher, not std::regex: it does not recurse per character, so a long input is safe.
    UErrorCode status = U_ZERO_ERROR;
    // Compiled once, on the first call. If compiling fails, the null pointer stays and every later
    // call returns false.
    static const std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
        icu::UnicodeString(u"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}"), 0, status));
    if (!pattern) return false;
    // Reset because on the first call the compile wrote into status; the matcher must start from a
    // clean code.
    status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher) return false;
    // matches() tests the whole input, not a substring, so any text around an address makes the
    // check fail.
    const bool matches = matcher->matches(status);
    return U_SUCCESS(status) && matches;
}

// Counts user-perceived characters, so an accented letter built from two code points counts as
// one.
bool checkPhoneNumber(const std::string& text) { return charactersArray(text).size() == 10; }

std::optional<foundation::Date> convertStringtoDateWith(const std::string& text, const std::string& format) {
    foundation::DateFormatter formatter;
    // fixedFormat returns the same formatter, so the pattern is set after the locale and calendar
    // are fixed.
    fixedFormat(formatter).setDateFormat(format);
    return formatter.date(text);
}

std::string toDateFormat(const std::string& text, const std::string& format, const std::string& returnFormat) {
    foundation::DateFormatter formatter;
    fixedFormat(formatter).setDateFormat(format);
    const std::optional<foundation::Date> date = formatter.date(text);
    // The pattern is switched on the same formatter, so the output keeps the fixed locale and
    // calendar used for parsing.
    formatter.setDateFormat(returnFormat);
    if (!date) return {};
    return formatter.string(*date);
}

std::vector<std::string> charactersArray(const std::string& text) {
    std::vector<std::string> characters;
    // Empty text returns before any ICU object is created.
    if (text.empty()) return characters;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    if (U_FAILURE(status) || !breaks) {
        // Without a break iterator, code points are the next best thing.
        for (int32_t at = 0; at < input.length(); at = input.moveIndex32(at, 1)) {
            std::string character;
            input.tempSubStringBetween(at, input.moveIndex32(at, 1)).toUTF8String(character);
            characters.push_back(std::move(character));
        }
        return characters;
    }
    // Boundaries come in pairs: first() is 0, and each next() is the end of one character, until
    // DONE. Example: "e" plus a combining acute gives boundaries 0 and 2, so one entry of three
    // UTF-8 bytes.
    breaks->setText(input);
    for (int32_t from = breaks->first(), to = breaks->next(); to != icu::BreakIterator::DONE;
         from = to, to = breaks->next()) {
        std::string character;
        input.tempSubStringBetween(from, to).toUTF8String(character);
        characters.push_back(std::move(character));
    }
    return characters;
}

}  // namespace quelvo
