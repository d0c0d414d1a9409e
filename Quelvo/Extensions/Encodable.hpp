#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/JSONs.hpp"
#include "platform/foundation/CodingError.hpp"
#include "platform/foundation/JSONEncoder.hpp"
#include "platform/foundation/Result.hpp"

// A record as a dictionary (a JSON object): request bodies and everything the host receives.

namespace quelvo {

foundation::Result<nlohmann::json, foundation::EncodingError> dictionaryFromJSONText(const std::string& text);

// The dictionary, or why the record cannot be written (a number that is not finite): for senders
// that must not send a record they could not convert.
template <foundation::Encodable T>
foundation::Result<nlohmann::json, foundation::EncodingError> encodeToDictionary(const T& record) {
    auto data = JSONs::encoder().encode(record);
    if (!data) return foundation::Result<nlohmann::json, foundation::EncodingError>::failure(data.error());
    return dictionaryFromJSONText(data.value());
}

// The dictionary; the empty one when the record cannot be converted.
template <foundation::Encodable T>
nlohmann::json convertObjectToDictionary(const T& record) {
    auto dictionary = encodeToDictionary(record);
    return dictionary ? std::move(dictionary).value() : nlohmann::json::object();
}

// The value under one key of the record's dictionary, or nothing.
template <foundation::Encodable T>
std::optional<nlohmann::json> valueForKey(const T& record, const std::string& key) {
    auto dictionary = convertObjectToDictionary(record);
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return std::nullopt;
    return *it;
}

// The dictionary that a JSON text holds, or nothing; text that is not a JSON object or array is
// reported on the console.
std::optional<nlohmann::json> convertToDictionary(const std::string& text);

void logToDictDataFailure(const foundation::EncodingError& error);

// The dictionary through a fresh encoder, or nothing; a record that cannot be written is logged.
template <foundation::Encodable T>
std::optional<nlohmann::json> toDictData(const T& record) {
    foundation::JSONEncoder encoder;
    auto data = encoder.encode(record);
    if (!data) {
        logToDictDataFailure(data.error());
        return std::nullopt;
    }
    return convertToDictionary(data.value());
}

}  // namespace quelvo
