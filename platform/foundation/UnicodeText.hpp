#pragma once

#include <string>
#include <string_view>

namespace foundation {

// Whether two UTF-8 texts are the same text once both are in composed form, so a precomposed
// accented letter equals the letter followed by its combining accent. Case, blanks and
// punctuation still count. Bytes that are not UTF-8 are compared as they stand.
bool canonicallyEquivalent(std::string_view lhs, std::string_view rhs);

// The full Unicode upper-case form of a UTF-8 text, without regard to a locale ("ß" gives "SS").
// Bytes that are not UTF-8 are returned unchanged.
std::string uppercased(std::string_view text);

}  // namespace foundation
