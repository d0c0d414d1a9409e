/*
 * Turns JSON text into a dictionary (a JSON object) in two ways. One gives a Result with the
 * encoding error, for encodeToDictionary. The other prints bad text on the console and gives
 * nothing, for toDictData. Failures of toDictData's encoder are logged here too.
 */
#include "Quelvo/Extensions/Encodable.hpp"

#include "Quelvo/Commons/Logger.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JSONSerialization.hpp"

namespace quelvo {

foundation::Result<nlohmann::json, foundation::EncodingError> dictionaryFromJSONText(const std::string& text) {
    using Outcome = foundation::Result<nlohmann::json, foundation::EncodingError>;
    auto json = foundation::JSONSerialization::jsonObject(text);
    // Unparsable text, a list and a bare value all give the same failure.
    if (!json || !json.value().is_object())
        return Outcome::failure(foundation::EncodingError::invalidValue("the value is not written as a JSON object"));
    return Outcome::success(std::move(json).value());
}

std::optional<nlohmann::json> convertToDictionary(const std::string& text) {
    auto json = foundation::JSONSerialization::jsonObject(text);
    // Only an object or a list is a JSON document here; a bare value is as unreadable as no JSON.
    if (!json || !json.value().is_structured()) {
        foundation::Console::shared().print(
            foundation::DecodingError::dataCorrupted("not a JSON object or array").localizedDescription());
        return std::nullopt;
    }
    // A list passes the check above without being printed, yet still yields no dictionary.
    if (!json.value().is_object()) return std::nullopt;
    return std::move(json).value();
}

void logToDictDataFailure(const foundation::EncodingError& error) {
    Logger::log(error.description(), LogEvent::error, __FILE__, __LINE__, "toDictData()");
}

}  // namespace quelvo
