#include "Quelvo/Commons/Redaction.hpp"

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

}  // namespace

nlohmann::json redacted(const nlohmann::json& value) {
    nlohmann::json copy = value;
    redactInPlace(copy);
    return copy;
}

std::string redactedText(std::string_view body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !redactInPlace(json)) return std::string(body);
    return dump(json);
}

std::string logDescription(const nlohmann::json& value) { return dump(redacted(value)); }

}  // namespace quelvo
