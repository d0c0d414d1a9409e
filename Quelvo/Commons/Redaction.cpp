#include "Quelvo/Commons/Redaction.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/foundation/JSONSerialization.hpp"

namespace quelvo {

namespace {

constexpr std::array<std::string_view, 5> secretNames{"token", "password", "otp", "refkey", "authorization"};

char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool isSecretKey(std::string_view key) {
    for (auto secret : secretNames) {
        if (secret.size() != key.size()) continue;
        bool same = true;
        for (size_t i = 0; i < key.size() && same; ++i) same = lowered(key[i]) == secret[i];
        if (same) return true;
    }
    return false;
}

// Replaces secrets in place; says whether anything was replaced. Walked without recursion, since
// an answer body may nest deeply.
bool redactInPlace(nlohmann::json& root) {
    bool changed = false;
    std::vector<nlohmann::json*> pending{&root};
    while (!pending.empty()) {
        nlohmann::json* current = pending.back();
        pending.pop_back();
        if (current->is_object()) {
            for (auto& item : current->items()) {
                if (isSecretKey(item.key())) {
                    // A null secret shows only that there is none.
                    if (!item.value().is_null()) {
                        item.value() = "***";
                        changed = true;
                    }
                } else if (item.value().is_structured()) {
                    pending.push_back(&item.value());
                }
            }
        } else if (current->is_array()) {
            for (auto& element : *current)
                if (element.is_structured()) pending.push_back(&element);
        }
    }
    return changed;
}

std::string dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int digitValue(char c, bool hex) {
    c = lowered(c);
    if (c >= '0' && c <= '9') return c - '0';
    return hex && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The number that `count` hex digits at `at` spell, or -1.
long hexNumber(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return -1;
    long value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const int digit = digitValue(text[i], true);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The character an escape stands for, lowered; one outside ASCII cannot spell a name.
char spelled(long code) { return code > 0 && code < 0x80 ? lowered(char(code)) : '\x7F'; }

// One pass of writing out escapes that could spell a letter, the text lowered: JSON's \uXXXX,
// \xHH, percent (%6F) and HTML character references (&#111; &#x6F;). A backslash before any
// other character stands for that character.
std::string spelledOnce(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        long code = -1;
        if (c == '\\') {
            const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
            if (kind == 'u' && (code = hexNumber(text, at + 2, 4)) >= 0) {
                at += 6;
            } else if (kind == 'x' && (code = hexNumber(text, at + 2, 2)) >= 0) {
                at += 4;
            } else {
                ++at;
                continue;
            }
        } else if (c == '%' && (code = hexNumber(text, at + 1, 2)) >= 0) {
            at += 3;
        } else if (c == '&' && at + 1 < text.size() && text[at + 1] == '#') {
            const bool hex = at + 2 < text.size() && lowered(text[at + 2]) == 'x';
            const size_t digits = at + (hex ? 3 : 2);
            size_t end = digits;
            long value = 0;
            for (int digit; end < text.size() && (digit = digitValue(text[end], hex)) >= 0; ++end)
                value = std::min(value * (hex ? 16 : 10) + digit, 0x110000L);  // beyond Unicode spells nothing
            if (end == digits || end >= text.size() || text[end] != ';') {
                out += c;
                ++at;
                continue;
            }
            code = value;
            at = end + 1;
        } else {
            out += lowered(c);
            ++at;
            continue;
        }
        out += spelled(code);
    }
    return out;
}

// Whether the text names a secret anywhere: in any letter case, quoted in any way or not at all,
// escaped once or a few times over. Where a body cannot be parsed nothing tells a key from a
// value, so any mention counts.
bool mentionsSecret(std::string_view text) {
    std::string plain = spelledOnce(text);
    for (int pass = 1; pass < 4; ++pass) {
        std::string again = spelledOnce(plain);
        if (again == plain) break;
        plain = std::move(again);
    }
    for (auto secret : secretNames)
        if (plain.find(secret) != std::string::npos) return true;
    return false;
}

std::string lengthOnly(size_t size) { return "*** (" + std::to_string(size) + " bytes)"; }

}  // namespace

nlohmann::json redacted(const nlohmann::json& value) {
    nlohmann::json copy = value;
    redactInPlace(copy);
    return copy;
}

std::string redactedText(std::string_view body) {
    foundation::JSONSerialization::ReadingNotes notes;
    auto json = foundation::JSONSerialization::jsonObject(body, &notes);
    if (!json) {
        if (json.error().nestedTooDeeply || mentionsSecret(body)) return lengthOnly(body.size());
        return std::string(body);
    }
    // The raw text is shown only when the value holds all of it: a key named twice keeps only its
    // last value, and an earlier one, never checked, could be a secret.
    if (!redactInPlace(json.value()) && !notes.repeatedKeys) return std::string(body);
    return dump(json.value());
}

std::string logDescription(const nlohmann::json& value) { return dump(redacted(value)); }

}  // namespace quelvo
