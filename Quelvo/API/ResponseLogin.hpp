#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// A message beside one result value.
template <typename T>
struct ResponseLogin {
    std::optional<std::string> Message{};
    std::optional<T> results{};

    FOUNDATION_RECORD(ResponseLogin, Message, results)
};

}  // namespace quelvo
