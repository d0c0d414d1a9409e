#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/foundation/Coding.hpp"
#include "platform/foundation/CodingError.hpp"
#include "platform/foundation/Result.hpp"

namespace foundation {

// Writes codable values as compact JSON. Unset record fields are left out; a number that is not
// finite, or text that is not UTF-8, fails the whole value.
class JSONEncoder {
public:
    template <Encodable T>
    Result<std::string, EncodingError> encode(const T& value) const {
        auto json = encodeValue(value);
        if (!json) return Result<std::string, EncodingError>::failure(json.error());
        return serialize(json.value());
    }

    // The JSON value itself, before it is written out as text.
    template <Encodable T>
    Result<nlohmann::json, EncodingError> encodeValue(const T& value) const {
        try {
            return Result<nlohmann::json, EncodingError>::success(Coding<T>::encode(value));
        } catch (const EncodingError& error) {
            return Result<nlohmann::json, EncodingError>::failure(error);
        }
    }

private:
    static Result<std::string, EncodingError> serialize(const nlohmann::json& json);
};

}  // namespace foundation
