#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/JSONs.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// Secrets never reach the log in the clear: every value under a key named Token, Password, OTP,
// RefKey or Authorization (any letter case, at any depth) is replaced with "***".
nlohmann::json redacted(const nlohmann::json& value);

// A logged answer body: JSON with its secrets replaced; the bytes unchanged when there were none and
// the parsed value holds all of them (no key named twice).
// A body that is not JSON stays as it is unless it mentions a secret's name in any spelling, or is
// JSON nested beyond the parser's cap: then only its length is shown.
std::string redactedText(std::string_view body);

// The textual form of a dictionary or a record as it goes into a log line, secrets replaced.
std::string logDescription(const nlohmann::json& value);

template <foundation::Encodable T>
std::string logDescription(const T& record) {
    auto json = JSONs::encoder().encodeValue(record);
    if (!json) return json.error().description();
    return logDescription(json.value());
}

}  // namespace quelvo
