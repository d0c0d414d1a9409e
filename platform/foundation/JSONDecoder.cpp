/*
 * Reads bytes into a JSON value for decode; a read that fails hands on only its DecodingError.
 */
#include "platform/foundation/JSONDecoder.hpp"

#include "platform/foundation/JSONSerialization.hpp"

namespace foundation {

Result<nlohmann::json, DecodingError> JSONDecoder::parse(std::string_view data) {
    auto read = JSONSerialization::jsonObject(data);
    // The ReadingError's nesting flag is dropped here.
    if (!read) return Result<nlohmann::json, DecodingError>::failure(read.error().error);
    return Result<nlohmann::json, DecodingError>::success(std::move(read).value());
}

}  // namespace foundation
