#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include <httplib.h>

#include "devserver/lib/State.hpp"

namespace devserver {

// One endpoint's work: read the request, change the state, write the answer. Runs under the
// server's lock, after the request was logged and any fault for its path was applied.
using Handler = std::function<void(const httplib::Request&, httplib::Response&, State&)>;

// The API's endpoints by method and exact path (the query is not part of the match); a path ending
// in "*" takes every longer path that begins with the text before it ("/static/*"). Each area of the
// API adds its endpoints from its own source file (see Routes.hpp).
class Router {
public:
    void get(const std::string& path, Handler handler) { add("GET", path, std::move(handler)); }
    void post(const std::string& path, Handler handler) { add("POST", path, std::move(handler)); }
    void put(const std::string& path, Handler handler) { add("PUT", path, std::move(handler)); }
    void del(const std::string& path, Handler handler) { add("DELETE", path, std::move(handler)); }
    void add(const std::string& method, const std::string& path, Handler handler);

    // The handler for the request, or nothing (HEAD finds GET's).
    const Handler* find(const std::string& method, const std::string& path) const;
    // Whether any method has this path (for 405 against 404).
    bool hasPath(const std::string& path) const;

private:
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
};

}  // namespace devserver
