/*
 * A search-page reply template with three fields, all optional: a message, a list of T and a
 * count.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// One page of a product search.
template <typename T>
struct ResponseSearchProduct {
    std::optional<std::string> Message{};
    std::optional<std::vector<T>> Items{};
    std::optional<int64_t> Count{};

    FOUNDATION_RECORD(ResponseSearchProduct, Message, Items, Count)
};

}  // namespace quelvo
