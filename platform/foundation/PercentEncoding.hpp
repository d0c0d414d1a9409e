#pragma once

#include <string>
#include <string_view>

namespace foundation {

// Escapes every byte except the unreserved characters A-Z a-z 0-9 "-" "." "_" "~" as "%XX"
// (upper-case hex), so the text can stand as one path segment or query value.
std::string percentEncoded(std::string_view text);

}  // namespace foundation
