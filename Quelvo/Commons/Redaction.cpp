#include "Quelvo/Commons/Redaction.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace quelvo {

namespace {

bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 5> secrets{"token", "password", "otp", "refkey", "authorization"};
    for (auto secret : secrets) {
        if (secret.size() != key.size()) continue;
        bool same = true;
        for (size_t i = 0; i < key.size() && same; ++i) {
            char c = key[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            same = c == secret[i];
        }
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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where the quoted text opening at `open` ends (one past its closing quote, or the end of the text).
size_t endOfQuoted(std::string_view text, size_t open) {
    size_t at = open + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

// A body that is not JSON (cut short, or broken) may still carry "Token": "..." pairs: their
// plain values are replaced by scanning the text. Nested values are scanned like the rest.
std::string redactedLooseText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '"') {
            out += text[at++];
            continue;
        }
        size_t end = endOfQuoted(text, at);
        // Between the quotes; an unclosed text runs to the end.
        const size_t nameEnd = end > at + 1 && text[end - 1] == '"' ? end - 1 : end;
        const std::string_view name = text.substr(at + 1, nameEnd - (at + 1));
        out.append(text, at, end - at);
        at = end;
        size_t value = at;
        while (value < text.size() && isBlank(text[value])) ++value;
        if (!isSecretKey(name) || value >= text.size() || text[value] != ':') continue;
        ++value;
        while (value < text.size() && isBlank(text[value])) ++value;
        out.append(text, at, value - at);
        at = value;
        if (at >= text.size() || text[at] == '{' || text[at] == '[') continue;
        size_t valueEnd = at;
        if (text[at] == '"') {
            valueEnd = endOfQuoted(text, at);
        } else {
            while (valueEnd < text.size() && !isBlank(text[valueEnd]) && text[valueEnd] != ',' &&
                   text[valueEnd] != '}' && text[valueEnd] != ']')
                ++valueEnd;
        }
        // A null secret shows only that there is none.
        out += text.substr(at, valueEnd - at) == "null" ? "null" : "\"***\"";
        at = valueEnd;
    }
    return out;
}

}  // namespace

nlohmann::json redacted(const nlohmann::json& value) {
    nlohmann::json copy = value;
    redactInPlace(copy);
    return copy;
}

std::string redactedText(std::string_view body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) return redactedLooseText(body);
    if (!redactInPlace(json)) return std::string(body);
    return dump(json);
}

std::string logDescription(const nlohmann::json& value) { return dump(redacted(value)); }

}  // namespace quelvo
