/*
 * Resolves a reference with one libcurl URL handle. The base is parsed first and must carry a
 * non-empty host. The reference is then set on the same handle and resolved against it, and the
 * full URL is read back. The deleter releases the handle on every return path.
 */
#include "platform/net/URLResolution.hpp"

#include <curl/curl.h>

#include <memory>

namespace net {

namespace {

struct HandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Copies a part out of libcurl's allocation and frees it. The result is none when libcurl reports
// the part as missing.
std::optional<std::string> part(CURLU* handle, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(handle, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

std::optional<std::string> resolvedURL(std::string_view base, std::string_view reference) {
    std::unique_ptr<CURLU, HandleDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME;
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(base).c_str(), flags) != CURLUE_OK) return std::nullopt;
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!host || host->empty()) return std::nullopt;
    // Setting a URL on a handle that holds one resolves it against the one held.
    if (!reference.empty() &&
        curl_url_set(handle.get(), CURLUPART_URL, std::string(reference).c_str(), flags) != CURLUE_OK)
        return std::nullopt;
    return part(handle.get(), CURLUPART_URL);
}

}  // namespace net
