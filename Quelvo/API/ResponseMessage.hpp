/*
 * A server reply holding only an optional message, decoded as a record and compared field by
 * field.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

struct ResponseMessage {
    std::optional<std::string> Message{};

    FOUNDATION_RECORD(ResponseMessage, Message)

    bool operator==(const ResponseMessage&) const = default;
};

}  // namespace quelvo
