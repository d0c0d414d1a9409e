/*
 * Builds a URL from text in two passes. A character check rejects blanks, quotes, bytes beyond
 * ASCII and malformed percent escapes. Then libcurl's URL parser must find both a non-empty host
 * and a scheme. The scheme is stored lower-cased, while the text is kept exactly as given, so
 * equality compares the caller's text.
 */
#include "platform/net/URL.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace net {

namespace {

bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isHex(unsigned char c) { return std::isxdigit(c) != 0; }

bool hasOnlyURLCharacters(const std::string& url) {
    static const std::string allowed = "-._~:/?#[]@!$&'()*+,;=";
    for (size_t i = 0; i < url.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == '%') {
            // A '%' needs two hex digits after it. For "a%2" the test i + 2 >= size is true at the
            // end, so a truncated escape rejects the whole text.
            if (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])) return false;
            continue;
        }
        // Bytes 0x80 and above are refused before isalnum sees them, so the current locale cannot
        // let them through.
        if (c >= 0x80 || (!isUnreserved(c) && allowed.find(static_cast<char>(c)) == std::string::npos)) return false;
    }
    return true;
}

}  // namespace

std::optional<URL> URL::make(const std::string& text) {
    if (text.empty() || !hasOnlyURLCharacters(text)) return std::nullopt;
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<URL> url;
    // CURLU_NON_SUPPORT_SCHEME lets schemes that libcurl cannot fetch parse too, so any scheme
    // that comes with a host is accepted.
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* host = nullptr;
        char* scheme = nullptr;
        if (curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host &&
            curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
            std::string lower = scheme;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            url = URL(text, std::move(lower), host);
        }
        // curl_free accepts null, so both strings are released whichever lookup failed.
        curl_free(host);
        curl_free(scheme);
    }
    curl_url_cleanup(handle);
    return url;
}

}  // namespace net
