/*
 * Supports JSON coding in several ways: it converts snake_case keys to camelCase, names JSON value
 * kinds, rejects non-finite floats and builds dataCorrupted errors. KeyLookup finds an object's
 * members by possibly converted name. It keeps a converted list only when conversion is requested
 * and some key contains an underscore. That list pairs converted names with pointers into the
 * object, so the object must outlive the lookup.
 */
#include "platform/foundation/RecordCoding.hpp"

#include "platform/foundation/UTF8.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace foundation {

namespace {

bool isASCII(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

std::string lowercased(std::string_view word) {
    std::string out;
    // ASCII is lowered byte by byte without ICU; other text is lowered through ICU with the root
    // locale's rules, independent of the device locale.
    if (isASCII(word)) {
        out.reserve(word.size());
        for (char c : word) out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return out;
    }
    return utf8(unicodeFromUTF8(word).toLower(icu::Locale::getRoot()));
}

// First letter upper case, the rest lower case.
std::string capitalized(std::string_view word) {
    if (isASCII(word)) {
        std::string out = lowercased(word);
        if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
        return out;
    }
    auto text = unicodeFromUTF8(word);
    if (text.isEmpty()) return std::string(word);
    UChar32 first = text.char32At(0);
    // U16_LENGTH gives one or two UTF-16 units for the first code point, so rest begins just past
    // it. The first code point is title-cased and the rest lowered.
    int32_t firstLength = U16_LENGTH(first);
    icu::UnicodeString rest(text, firstLength);
    icu::UnicodeString result(static_cast<UChar32>(u_totitle(first)));
    result.append(rest.toLower(icu::Locale::getRoot()));
    return utf8(result);
}

void throwNonFinite(double value) {
    throw EncodingError::invalidValue("a number that is not finite (" + std::to_string(value) +
                                      ") cannot be written as JSON");
}

}  // namespace

std::string convertFromSnakeCase(std::string_view key) {
    if (key.find('_') == std::string_view::npos) return std::string(key);
    const size_t first = key.find_first_not_of('_');
    if (first == std::string_view::npos) return std::string(key);  // only underscores
    const size_t last = key.find_last_not_of('_');
    // Leading and trailing underscores are set aside and restored around the converted middle, so
    // "__user_id__" has inner "user_id" and becomes "__userId__".
    const std::string_view inner = key.substr(first, last - first + 1);

    std::vector<std::string_view> words;
    size_t start = 0;
    // Running until start passes inner.size() catches the last word. Empty pieces from doubled
    // underscores are dropped, so "a__b" splits into "a" and "b" and becomes "aB".
    while (start <= inner.size()) {
        size_t end = inner.find('_', start);
        if (end == std::string_view::npos) end = inner.size();
        if (end > start) words.push_back(inner.substr(start, end - start));
        start = end + 1;
    }

    std::string out(key.substr(0, first));
    if (words.size() == 1) {
        out += inner;  // one word between the underscores is left as it is
    } else {
        // The first word is lower-cased and each later one capitalized, so "USER_NAME" becomes
        // "userName".
        out += lowercased(words[0]);
        for (size_t i = 1; i < words.size(); ++i) out += capitalized(words[i]);
    }
    out += key.substr(last + 1);
    return out;
}

std::string jsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "number";
    default: return "binary";
    }
}

void checkEncodable(const nlohmann::json& value) {
    // Walked without recursion: a passed-through value may nest deeply.
    std::vector<const nlohmann::json*> pending{&value};
    while (!pending.empty()) {
        const nlohmann::json* current = pending.back();
        pending.pop_back();
        // Only floating values can be NaN or infinite; integers and strings are not checked, and
        // the first bad number found throws.
        if (current->is_number_float()) {
            double number = current->get<double>();
            if (!std::isfinite(number)) throwNonFinite(number);
        } else if (current->is_structured()) {
            for (const auto& child : *current) pending.push_back(&child);
        }
    }
}

DecodingError numberDoesNotFit(const nlohmann::json& number, const char* typeName) {
    return DecodingError::dataCorrupted("number " + number.dump() + " does not fit in " + typeName);
}

DecodingError noCaseHasRawValue(const nlohmann::json& raw) {
    return DecodingError::dataCorrupted("no case has the raw value " + raw.dump());
}

KeyLookup::KeyLookup(const nlohmann::json& object, const DecodingOptions& options) : object_(object) {
    if (!options.convertKeysFromSnakeCase) return;
    bool anyUnderscore = false;
    for (const auto& item : object.items())
        if (item.key().find('_') != std::string::npos) {
            anyUnderscore = true;
            break;
        }
    // Without any underscore, conversion would change nothing, so the plain object lookup is used
    // and no list is built.
    if (!anyUnderscore) return;
    converted_ = true;
    convertedKeys_.reserve(object.size());
    for (const auto& item : object.items())
        convertedKeys_.emplace_back(convertFromSnakeCase(item.key()), &item.value());
}

const nlohmann::json* KeyLookup::find(std::string_view key) const {
    if (!converted_) {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // Two keys that convert to the same name: the first one counts.
    for (const auto& [name, value] : convertedKeys_)
        if (name == key) return value;
    return nullptr;
}

}  // namespace foundation
