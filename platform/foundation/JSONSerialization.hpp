#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/foundation/CodingError.hpp"
#include "platform/foundation/Result.hpp"

namespace foundation {

// Reads JSON bytes into values and writes values back as bytes. Every text that comes from
// outside (answer bodies, request bodies, host dictionaries written out) becomes JSON here and
// nowhere else, so one nesting cap holds for all of them.
class JSONSerialization {
public:
    // Far beyond any real document. Values are walked recursively later (written, copied,
    // compared), so deeper nesting could exhaust the stack; it is refused while parsing.
    static constexpr int maximumDepth = 256;

    struct ReadingError {
        bool nestedTooDeeply = false;  // otherwise the bytes are no JSON at all
        DecodingError error;
    };

    // What reading saw besides the value.
    struct ReadingNotes {
        // An object named one key more than once: the value keeps the last, so the bytes hold
        // more than the value shows.
        bool repeatedKeys = false;
    };

    // Any JSON value, a bare string or number too, and nothing after it but whitespace (a NUL byte
    // is no end of input). Reading stops at the first array or object that opens deeper than
    // maximumDepth.
    static Result<nlohmann::json, ReadingError> jsonObject(std::string_view data, ReadingNotes* notes = nullptr);

    // The value's text, indented by two spaces when pretty-printed. Fails for a value nested
    // deeper than maximumDepth (measured without recursion) and for text that is not UTF-8.
    static Result<std::string, EncodingError> data(const nlohmann::json& object, bool prettyPrinted = false);
};

}  // namespace foundation
