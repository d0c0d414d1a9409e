/*
 * Compares and upper-cases UTF-8 text through ICU UTF-16 strings. The conversion here is strict:
 * input that is not valid UTF-8 yields nothing. Comparison then falls back to the byte result, and
 * upper-casing returns the input unchanged. Equivalence compares NFC forms, after cheap checks for
 * equal bytes and all-ASCII inputs.
 */
#include "platform/foundation/UnicodeText.hpp"

#include <algorithm>
#include <optional>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace foundation {

namespace {

bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Nothing for bytes that are not UTF-8: replacing them would make different byte runs equal.
std::optional<icu::UnicodeString> fromUTF8(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // With no buffer, this call only measures; success then shows as U_BUFFER_OVERFLOW_ERROR,
    // which is not treated as a failure.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    // Empty input gives an empty string without asking for a buffer.
    if (length == 0) return icu::UnicodeString();
    status = U_ZERO_ERROR;
    icu::UnicodeString result;
    UChar* buffer = result.getBuffer(length);
    u_strFromUTF8(buffer, length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    // On failure the buffer is released with length 0, so the string holds no unwritten units.
    result.releaseBuffer(U_SUCCESS(status) ? length : 0);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

}  // namespace

bool canonicallyEquivalent(std::string_view lhs, std::string_view rhs) {
    if (lhs == rhs) return true;
    // Plain ASCII has a single form, so different bytes are different texts.
    if (isASCII(lhs) && isASCII(rhs)) return false;
    auto left = fromUTF8(lhs);
    auto right = fromUTF8(rhs);
    // Bytes that differ and are not valid UTF-8 count as different, since equal bytes already
    // returned true.
    if (!left || !right) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    icu::UnicodeString composedLeft = nfc->normalize(*left, status);
    icu::UnicodeString composedRight = nfc->normalize(*right, status);
    // A failed first normalize makes the second return at once, so one check covers both.
    if (U_FAILURE(status)) return false;
    return composedLeft == composedRight;
}

std::string uppercased(std::string_view text) {
    auto unicode = fromUTF8(text);
    if (!unicode) return std::string(text);
    std::string result;
    // The root locale keeps the mapping the same on every device; "i" gives "I" even where a
    // Turkish locale would give a dotted capital.
    unicode->toUpper(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

}  // namespace foundation
