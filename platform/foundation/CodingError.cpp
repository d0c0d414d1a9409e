/*
 * Turns coding failures into text. A CodingFailure starts with an empty path, and each record or
 * list it passes through on the way out adds one step to the front through prepend, so the path
 * reads from the outside in. location and codingPathText render that path. DecodingError and
 * EncodingError add a kind, a fixed text for people and a log text made of the kind, location and
 * detail.
 */
#include "platform/foundation/CodingError.hpp"

#include <utility>

namespace foundation {

// Index steps render as "[n]" with no separator, and key steps get a dot only after earlier text.
// For example, the steps key "Items", index 0, key "ID" give "Items", then "Items[0]", then
// "Items[0].ID". A path that starts with an index gives "[2].ID".
std::string codingPathText(const std::vector<CodingKey>& path) {
    std::string text;
    for (const auto& step : path) {
        if (step.index >= 0) {
            text += '[' + std::to_string(step.index) + ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text;
}

CodingFailure::CodingFailure(std::string debugDescription) : debugDescription_(std::move(debugDescription)) {}

// Inserting at the front is needed because the innermost step is added first as the error unwinds
// outward, yet it must end up last in the path.
void CodingFailure::prepend(CodingKey key) { codingPath_.insert(codingPath_.begin(), std::move(key)); }

std::string CodingFailure::location() const {
    if (codingPath_.empty()) return "at the top level";
    return "at \"" + codingPathText(codingPath_) + "\"";
}

DecodingError::DecodingError(Kind kind, std::string debugDescription)
    : CodingFailure(std::move(debugDescription)), kind_(kind) {}

DecodingError DecodingError::typeMismatch(std::string expected, std::string found) {
    return DecodingError(Kind::typeMismatch, "expected " + expected + ", found " + found);
}

DecodingError DecodingError::valueNotFound(std::string expected) {
    return DecodingError(Kind::valueNotFound, "expected " + expected + ", found null");
}

DecodingError DecodingError::dataCorrupted(std::string detail) {
    return DecodingError(Kind::dataCorrupted, std::move(detail));
}

std::string DecodingError::localizedDescription() const {
    return "The data couldn't be read because it isn't in the correct format.";
}

std::string DecodingError::description() const {
    // Any kind other than the first two is named dataCorrupted.
    const char* name = kind_ == Kind::typeMismatch    ? "typeMismatch"
                       : kind_ == Kind::valueNotFound ? "valueNotFound"
                                                      : "dataCorrupted";
    return std::string(name) + " " + location() + ": " + debugDescription();
}

EncodingError::EncodingError(Kind kind, std::string debugDescription)
    : CodingFailure(std::move(debugDescription)), kind_(kind) {}

EncodingError EncodingError::invalidValue(std::string detail) {
    return EncodingError(Kind::invalidValue, std::move(detail));
}

std::string EncodingError::localizedDescription() const {
    return "The data couldn't be written because it isn't in the correct format.";
}

std::string EncodingError::description() const {
    return "invalidValue " + location() + ": " + debugDescription();
}

}  // namespace foundation
