#pragma once

#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace foundation {

// Between our UTF-8 texts and the Unicode library's UTF-16 strings. Bytes that are not UTF-8
// become U+FFFD on the way in.
inline icu::UnicodeString unicodeFromUTF8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

// Unpaired surrogates become U+FFFD.
inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace foundation
