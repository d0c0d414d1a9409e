/*
 * Percent-encodes text byte by byte. Unreserved ASCII passes through unchanged; every other byte,
 * including each UTF-8 byte, becomes "%" followed by two upper-case hex digits.
 */
#include "platform/foundation/PercentEncoding.hpp"

namespace foundation {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += char(c);
        } else {
            out += '%';
            // A space (0x20) gives "%20"; "é" (0xC3 0xA9) gives "%C3%A9".
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

}  // namespace foundation
