#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelvo {

// Building an enumeration from its raw value: each enumeration with raw values specialises one
// of these (text or integer raw values); an unknown raw value gives nothing.
template <typename E>
std::optional<E> fromRawValue(std::string_view raw);

template <typename E>
std::optional<E> fromRawValue(int64_t raw);

}  // namespace quelvo
