#pragma once

#include <optional>
#include <string>

namespace net {

// An absolute URL with a scheme and a host, as the platform's URL type accepts it from text: only
// the characters a URL may carry as they stand (a blank, a quote or a byte beyond ASCII makes the
// text invalid rather than being escaped behind the caller's back), well-formed percent escapes.
class URL {
public:
    // None for text that is not such a URL (the empty text included).
    static std::optional<URL> make(const std::string& text);

    const std::string& absoluteString() const { return text_; }
    // Lower case.
    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    URL(std::string text, std::string scheme, std::string host)
        : text_(std::move(text)), scheme_(std::move(scheme)), host_(std::move(host)) {}

    std::string text_;
    std::string scheme_;
    std::string host_;
};

// What a web view is asked to load: a URL, how the cache may answer, and how long to wait.
struct URLRequest {
    enum class CachePolicy { useProtocolCachePolicy, reloadIgnoringLocalCacheData, returnCacheDataElseLoad };
    static constexpr double defaultTimeoutInterval = 60;

    URL url;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    double timeoutInterval = defaultTimeoutInterval;

    bool operator==(const URLRequest&) const = default;
};

}  // namespace net
