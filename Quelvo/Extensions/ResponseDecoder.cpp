/*
 * Logging helpers for decode. An answer body is logged redacted at info level, but only when it is
 * well-formed UTF-8; otherwise a fixed notice is logged instead. Decoding errors are logged at
 * error level, under the same function name.
 */
#include "Quelvo/Extensions/ResponseDecoder.hpp"

#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Commons/Redaction.hpp"

namespace quelvo::responsedecoder {

namespace {

constexpr const char* functionName = "decode(_:from:completion:)";

bool isValidUTF8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = bytes[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        uint32_t codePoint;
        // Example: bytes C3 A9 give length 2 and start at 0x03; adding A9's low six bits makes
        // 0xE9, above 0x80, so they pass. C0 80 gives 0 and is rejected as overlong.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            // A stray continuation byte or a lead byte of F8 or above starts no sequence.
            return false;
        }
        // A sequence cut off by the end of the text is rejected before any byte past the end is
        // read.
        if (i + length > n) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

void logBody(const std::string& data) {
    Logger::log(isValidUTF8(data) ? redactedText(data) : "No json response", LogEvent::info, __FILE__, 20,
                functionName);
}

void logDecodingError(const foundation::DecodingError& error) {
    Logger::log(error.description(), LogEvent::error, __FILE__, 30, functionName);
}

}  // namespace quelvo::responsedecoder
