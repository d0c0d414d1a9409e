/*
 * Writes an encoded JSON value out as compact text for encode.
 */
#include "platform/foundation/JSONEncoder.hpp"

namespace foundation {

Result<std::string, EncodingError> JSONEncoder::serialize(const nlohmann::json& json) {
    try {
        // dump with no indent writes the compact form, and its strict default throws type_error on
        // invalid UTF-8, caught below.
        return Result<std::string, EncodingError>::success(json.dump());
    } catch (const nlohmann::json::type_error&) {
        return Result<std::string, EncodingError>::failure(
            EncodingError::invalidValue("text that is not valid UTF-8 cannot be written as JSON"));
    }
}

}  // namespace foundation
