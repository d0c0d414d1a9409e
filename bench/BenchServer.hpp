#pragma once

#include "Quelvo/API/Service/LoginService.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/net/Session.hpp"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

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

// A fresh main loop on the real clock and a fresh server, a seeded customer signed in, and each of
// `paths` answered after `delay`. False when the sign-in failed.
inline bool signedInWithLatency(std::initializer_list<const char*> paths, std::chrono::milliseconds delay) {
    auto& loop = dispatch::MainLoop::shared();
    loop.reset();
    loop.useVirtualClock(false);
    testServer().reset();
    std::optional<bool> signedIn;
    quelvo::LoginService::requestLogin("0901234567", "Quelvo@123",
                                       [&](std::optional<bool> ok, std::optional<std::string>) { signedIn = ok; });
    if (!runUntil([&] { return signedIn.has_value(); }) || signedIn != true) return false;
    devserver::Fault latency;
    latency.delay = delay;
    for (const char* path : paths) testServer().injectFault(path, latency);
    return true;
}

}  // namespace bench
