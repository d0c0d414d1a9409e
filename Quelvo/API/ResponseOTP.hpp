#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The code challenge answered to a sign-up or a password reset.
struct ResponseOTP {
    std::optional<std::string> Message{};
    std::optional<std::string> RefKey{};
    std::optional<int64_t> OTPLength{};

    FOUNDATION_RECORD(ResponseOTP, Message, RefKey, OTPLength)

    bool operator==(const ResponseOTP&) const = default;
};

}  // namespace quelvo
