#include "platform/foundation/JSONSerialization.hpp"

#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

namespace {

using nlohmann::json;
using Reading = Result<json, JSONSerialization::ReadingError>;

const std::string tooDeepText =
    "the value is nested deeper than " + std::to_string(JSONSerialization::maximumDepth) + " levels";

DecodingError corrupted(const std::string& detail) {
    return DecodingError::dataCorrupted("the data is not valid JSON (" + detail + ")");
}

// The library's own value builder, with the nesting counted as the parser reports each array and
// object: parsing stops at the first one that opens too deep, before anything of it is built.
// (The parser itself keeps its nesting state on the heap, so it cannot overflow the stack.)
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(json& root) : builder_(root, false) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const std::string& text) { return builder_.number_float(value, text); }
    bool string(std::string& value) { return builder_.string(value); }
    bool binary(json::binary_t& value) { return builder_.binary(value); }
    bool key(std::string& value) {
        ++keys_;
        return builder_.key(value);
    }
    bool start_object(std::size_t size) { return enter() && builder_.start_object(size); }
    bool end_object() { return leave() && builder_.end_object(); }
    bool start_array(std::size_t size) { return enter() && builder_.start_array(size); }
    bool end_array() { return leave() && builder_.end_array(); }

    template <typename Exception>
    bool parse_error(std::size_t byte, const std::string&, const Exception&) {
        // Only where and what: the parser's own text quotes the bytes it read, which may be anything.
        failure_ = std::is_same_v<Exception, json::out_of_range> ? "a number is out of range"
                                                                  : "error at byte " + std::to_string(byte);
        return false;
    }

    // Keys read, repeated ones included.
    std::size_t keys() const { return keys_; }

    Reading outcome(json&& root) const {
        if (tooDeep_) return Reading::failure({true, corrupted(tooDeepText)});
        if (!failure_.empty()) return Reading::failure({false, corrupted(failure_)});
        return Reading::success(std::move(root));
    }

private:
    bool enter() {
        tooDeep_ = ++depth_ > JSONSerialization::maximumDepth;
        return !tooDeep_;
    }
    bool leave() {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    int depth_ = 0;
    std::size_t keys_ = 0;
    bool tooDeep_ = false;
    std::string failure_;
};

// Members of all objects in the value (walked without recursion, the value may nest deeply).
std::size_t memberCount(const json& root) {
    std::size_t members = 0;
    std::vector<const json*> pending{&root};
    while (!pending.empty()) {
        const json* value = pending.back();
        pending.pop_back();
        if (value->is_object()) members += value->size();
        for (const auto& child : *value)
            if (child.is_structured()) pending.push_back(&child);
    }
    return members;
}

bool nestsTooDeeply(const json& root) {
    std::vector<std::pair<const json*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > JSONSerialization::maximumDepth) return true;
        for (const auto& child : *value)
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace

Reading JSONSerialization::jsonObject(std::string_view data, ReadingNotes* notes) {
    // The library's reader takes a NUL byte for the end of input and would accept the value before
    // it, leaving whatever follows unread. No JSON text holds a raw NUL, so any is an error.
    if (auto nul = data.find('\0'); nul != std::string_view::npos) {
        return Reading::failure({false, corrupted("error at byte " + std::to_string(nul + 1))});
    }
    json root;
    DepthLimitedBuilder builder(root);
    json::sax_parse(data, &builder);
    auto reading = builder.outcome(std::move(root));
    if (notes && reading) notes->repeatedKeys = builder.keys() != memberCount(reading.value());
    return reading;
}

Result<std::string, EncodingError> JSONSerialization::data(const nlohmann::json& object, bool prettyPrinted) {
    using Writing = Result<std::string, EncodingError>;
    if (object.is_structured() && nestsTooDeeply(object)) return Writing::failure(EncodingError::invalidValue(tooDeepText));
    try {
        return Writing::success(object.dump(prettyPrinted ? 2 : -1));
    } catch (const nlohmann::json::type_error&) {
        return Writing::failure(EncodingError::invalidValue("a string is not valid UTF-8"));
    }
}

}  // namespace foundation
