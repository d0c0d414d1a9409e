#include "Quelvo/Extensions/Encodable.hpp"

#include "Quelvo/Commons/Logger.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JSONDecoder.hpp"

namespace quelvo {

foundation::Result<nlohmann::json, foundation::EncodingError> dictionaryFromJSONText(const std::string& text) {
    using Outcome = foundation::Result<nlohmann::json, foundation::EncodingError>;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Outcome::failure(foundation::EncodingError::invalidValue("the value is not written as a JSON object"));
    return Outcome::success(std::move(json));
}

std::optional<nlohmann::json> convertToDictionary(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    // Only an object or a list is a JSON document here; a bare value is as unreadable as no JSON.
    if (json.is_discarded() || !json.is_structured()) {
        foundation::Console::shared().print(
            foundation::DecodingError::dataCorrupted("not a JSON object or array").localizedDescription());
        return std::nullopt;
    }
    if (!json.is_object()) return std::nullopt;
    return json;
}

void logToDictDataFailure(const foundation::EncodingError& error) {
    Logger::log(error.description(), LogEvent::error, __FILE__, __LINE__, "toDictData()");
}

}  // namespace quelvo
