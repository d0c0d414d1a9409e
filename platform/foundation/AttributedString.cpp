/*
 * Stores text as one UTF-8 string plus runs that tile it in order. Appending either lengthens the
 * last run when attributes match or starts a new one.
 */
#include "platform/foundation/AttributedString.hpp"

#include <algorithm>

namespace foundation {

AttributedString::AttributedString(std::string string, TextAttributes attributes) {
    append(string, attributes);
}

TextAttributes AttributedString::attributes(std::size_t location) const {
    if (runs_.empty()) return {};
    // Binary search for the first run ending past location. With runs [0,3) and [3,5), offset 3
    // gets the second run, and offset 5 falls off the end and gets the last.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), location,
                               [](std::size_t at, const Run& run) { return at < run.location + run.length; });
    return it == runs_.end() ? runs_.back().attributes : it->attributes;
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes) {
    if (text.empty()) return;
    if (!runs_.empty() && runs_.back().attributes == attributes) {
        runs_.back().length += text.size();
    } else {
        runs_.push_back({string_.size(), text.size(), attributes});
    }
    string_.append(text);
}

void AttributedString::append(const AttributedString& other) {
    // Copy first: `other` may be this text.
    const std::string text = other.string_;
    const std::vector<Run> runs = other.runs_;
    for (const auto& run : runs) append(std::string_view(text).substr(run.location, run.length), run.attributes);
}

}  // namespace foundation
