#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/foundation/Coding.hpp"
#include "platform/foundation/CodingError.hpp"
#include "platform/foundation/Result.hpp"

namespace foundation {

// Reads codable values from JSON bytes. A failure is a DecodingError: no partial value is made.
class JSONDecoder {
public:
    enum class KeyDecodingStrategy {
        useDefaultKeys,
        // Object keys in snake case are turned into camel case before they are matched.
        convertFromSnakeCase,
    };

    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;

    template <Decodable T>
    Result<T, DecodingError> decode(std::string_view data) const {
        auto parsed = parse(data);
        if (!parsed) return Result<T, DecodingError>::failure(parsed.error());
        return decodeValue<T>(parsed.value());
    }

    // The same from a JSON value already parsed.
    template <Decodable T>
    Result<T, DecodingError> decodeValue(const nlohmann::json& json) const {
        try {
            T value{};
            if constexpr (!std::is_same_v<T, nlohmann::json>) {
                if (json.is_null()) throw DecodingError::valueNotFound(Coding<T>::typeName);
            }
            Coding<T>::decode(json, value, options());
            return Result<T, DecodingError>::success(std::move(value));
        } catch (const DecodingError& error) {
            return Result<T, DecodingError>::failure(error);
        }
    }

private:
    static Result<nlohmann::json, DecodingError> parse(std::string_view data);
    DecodingOptions options() const {
        return DecodingOptions{keyDecodingStrategy == KeyDecodingStrategy::convertFromSnakeCase};
    }
};

}  // namespace foundation
