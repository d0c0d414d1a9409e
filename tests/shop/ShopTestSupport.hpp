#pragma once

// Records are written with designated initializers that name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/foundation/JSONDecoder.hpp"

namespace shoptest {

// Reads a record or list the way server answers are read (snake-case keys converted first);
// a failed read fails the test.
template <typename T>
T decoded(const std::string& json) {
    foundation::JSONDecoder decoder;
    decoder.keyDecodingStrategy = foundation::JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    auto result = decoder.decode<T>(json);
    if (!result) ADD_FAILURE() << result.error().description() << " in " << json;
    return result ? std::move(result).value() : T{};
}

template <typename T>
bool decodes(const std::string& json) {
    foundation::JSONDecoder decoder;
    decoder.keyDecodingStrategy = foundation::JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<T>(json).hasValue();
}

// The test server's seeded data, so assertions follow the fixtures rather than copies of them.
inline nlohmann::json fixture(const std::string& name) {
    std::ifstream file(std::string(QUELVO_DEVSERVER_DATA) + "/" + name + ".json");
    return nlohmann::json::parse(file);
}

}  // namespace shoptest
