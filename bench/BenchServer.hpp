#pragma once

#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/net/Session.hpp"

#include <chrono>
#include <functional>

namespace bench {

// The test server in this process, started on first use; the module's HTTP session trusts it and
// reaches it under the module's own host names.
inline devserver::Server& testServer() {
    static devserver::Server& instance = []() -> devserver::Server& {
        static devserver::Server server(devserver::Server::Options{});
        server.start();
        auto& session = net::Session::shared();
        session.addTrustedCAFile(server.caFile());
        for (const auto& host : devserver::Server::hostNames()) session.mapHost(host, 443, "127.0.0.1", server.port());
        return server;
    }();
    return instance;
}

// Runs the main loop until `done` holds; false when it did not within 20 seconds.
inline bool runUntil(const std::function<bool()>& done) {
    return dispatch::MainLoop::shared().runUntil(done, std::chrono::seconds(20));
}

}  // namespace bench
