#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/JSONDecoder.hpp"

namespace quelvo {

namespace responsedecoder {
void logBody(const std::string& data);
void logDecodingError(const foundation::DecodingError& error);
}  // namespace responsedecoder

// Decodes an answer body (snake_case keys converted first) and calls the completion exactly once
// before returning: (nothing, value) or (error text, nothing). The body is logged first; a
// decoding error is logged after the completion has run.
template <foundation::Decodable T>
void decode(const std::optional<std::string>& data,
            const std::function<void(std::optional<std::string>, std::optional<T>)>& completion) {
    if (!data) {
        completion("The data couldn't be read because it is missing", std::nullopt);
        return;
    }
    responsedecoder::logBody(*data);
    foundation::JSONDecoder decoder;
    decoder.keyDecodingStrategy = foundation::JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    auto result = decoder.decode<T>(*data);
    if (result) {
        completion(std::nullopt, std::move(result).value());
        return;
    }
    completion(result.error().localizedDescription(), std::nullopt);
    responsedecoder::logDecodingError(result.error());
}

}  // namespace quelvo
