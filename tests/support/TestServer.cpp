#include "tests/support/TestServer.hpp"

#include "platform/net/Session.hpp"
#include "tests/support/StateReset.hpp"

#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {

devserver::Server* started = nullptr;

// Once it runs: seeded state, no faults, an empty log, and no request held, so the main loop's
// reset does not wait out a reply the server would never send.
const StateReset serverState(Layer::testServer, [] {
    if (started) started->reset();
});

}  // namespace

devserver::Server& TestServer::shared() {
    static devserver::Server& server = [] () -> devserver::Server& {
        static devserver::Server instance(devserver::Server::Options{});
        instance.start();
        auto& session = net::Session::shared();
        if (!session.addTrustedCAFile(instance.caFile())) throw std::runtime_error("test server CA not readable");
        for (const auto& host : devserver::Server::hostNames()) session.mapHost(host, 443, "127.0.0.1", instance.port());
        started = &instance;
        return instance;
    }();
    return server;
}

void ServerTest::SetUp() {
    MainLoopFixture::SetUp();
    // Started before the test sends anything: the module's host names lead to it from then on.
    TestServer::shared();
}

bool ServerTest::waitFor(const std::function<bool()>& predicate) {
    return loop().runUntil(predicate, std::chrono::seconds(20));
}

}  // namespace testsupport
