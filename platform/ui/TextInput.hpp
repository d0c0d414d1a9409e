#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace ui {

// How the keyboard looks for a text input; only shown, never enforced. `default_` stands for the
// platform's `default`, a reserved word here.
enum class KeyboardType : int {
    default_ = 0,
    asciiCapable = 1,
    numbersAndPunctuation = 2,
    URL = 3,
    numberPad = 4,
    phonePad = 5,
    namePhonePad = 6,
    emailAddress = 7,
    decimalPad = 8,
    webSearch = 10,
    asciiCapableNumberPad = 11,
};

enum class ReturnKeyType : int {
    default_ = 0,
    go = 1,
    join = 3,
    next = 4,
    route = 5,
    search = 6,
    send = 7,
    done = 9,
    emergencyCall = 10,
    continue_ = 11,
};

// A span of text in UTF-8 bytes.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    bool operator==(const TextRange&) const = default;
};

// The range cut down to fit a text of `size` bytes, as an edit is applied.
inline TextRange clamped(TextRange range, std::size_t size) {
    range.location = std::min(range.location, size);
    range.length = std::min(range.length, size - range.location);
    return range;
}

// The bytes of the text's last character, which a backspace removes (a UTF-8 sequence; combining
// marks go one by one). Empty for an empty text.
inline TextRange lastCharacterRange(const std::string& text) {
    if (text.empty()) return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return {start, text.size() - start};
}

}  // namespace ui
