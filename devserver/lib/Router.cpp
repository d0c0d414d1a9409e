/*
 * Holds every endpoint in one map keyed by method and path, and rejects a second registration of
 * the same pair. A request is resolved by its exact key first, then by the first wildcard pattern
 * in map order.
 */
#include "devserver/lib/Router.hpp"

#include <stdexcept>

namespace devserver {

void Router::add(const std::string& method, const std::string& path, Handler handler) {
    if (!handlers_.emplace(std::make_pair(method, path), std::move(handler)).second) {
        throw std::logic_error("devserver: endpoint added twice: " + method + " " + path);
    }
}

namespace {

bool matches(const std::string& pattern, const std::string& path) {
    if (pattern == path) return true;
    if (pattern.empty() || pattern.back() != '*') return false;
    size_t prefix = pattern.size() - 1;
    return path.size() > prefix && path.compare(0, prefix, pattern, 0, prefix) == 0;
}

}  // namespace

const Handler* Router::find(const std::string& method, const std::string& path) const {
    std::string wanted = method == "HEAD" ? "GET" : method;
    auto found = handlers_.find({wanted, path});
    if (found != handlers_.end()) return &found->second;
    // The scan runs in key order, so when two wildcards match, the alphabetically smaller pattern
    // wins.
    for (const auto& [key, handler] : handlers_) {
        if (key.first == wanted && matches(key.second, path)) return &handler;
    }
    return nullptr;
}

bool Router::hasPath(const std::string& path) const {
    for (const auto& [key, handler] : handlers_) {
        if (matches(key.second, path)) return true;
    }
    return false;
}

}  // namespace devserver
