#include "platform/foundation/JSONDecoder.hpp"

namespace foundation {

Result<nlohmann::json, DecodingError> JSONDecoder::parse(std::string_view data) {
    try {
        return Result<nlohmann::json, DecodingError>::success(nlohmann::json::parse(data));
    } catch (const nlohmann::json::parse_error& error) {
        // Only the position: the parser's own text quotes the bytes it read, which may be anything.
        return Result<nlohmann::json, DecodingError>::failure(DecodingError::dataCorrupted(
            "the data is not valid JSON (error at byte " + std::to_string(error.byte) + ")"));
    } catch (const nlohmann::json::exception&) {
        // A number literal beyond what a double can hold.
        return Result<nlohmann::json, DecodingError>::failure(
            DecodingError::dataCorrupted("the data is not valid JSON (a number is out of range)"));
    }
}

}  // namespace foundation
