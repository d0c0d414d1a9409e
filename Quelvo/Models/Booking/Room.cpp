#include "Quelvo/Models/Booking/Room.hpp"

#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/RecordCoding.hpp"
#include "platform/net/URLResolution.hpp"

namespace quelvo {

namespace {

// Each segment escaped on its own, so the name stays a path: no "?", "#", ":" or "%" of the name
// survives to start a query, a fragment, a scheme or an escape. Leading slashes collapse to one, so
// "//other.host/x" is a path on the image host and not another host.
std::string encodedPath(const std::string& path) {
    std::string encoded;
    size_t start = 0;
    bool leadingSlash = false;
    while (start < path.size() && path[start] == '/') {
        leadingSlash = true;
        ++start;
    }
    if (leadingSlash) encoded += '/';
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        encoded += foundation::percentEncoded(std::string_view(path).substr(start, end - start));
        if (end < path.size()) encoded += '/';
        start = end + 1;
    }
    return encoded;
}

}  // namespace

std::string Room::pictureURL(const std::optional<std::string>& imageHost) const {
    std::string path = image && !image->empty() ? image->front() : std::string();
    return net::resolvedURL(imageHost.value_or(""), encodedPath(path)).value_or("");
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::Room>;
