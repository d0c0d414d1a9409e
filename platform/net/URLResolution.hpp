#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

// The reference resolved against the base URL the way a browser resolves a link (dot segments
// removed, a relative path replacing the base's last segment); an empty reference gives the base.
// Nothing when the base is not an absolute URL with a host, or the reference does not resolve.
std::optional<std::string> resolvedURL(std::string_view base, std::string_view reference);

}  // namespace net
