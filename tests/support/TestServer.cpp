#include "tests/support/TestServer.hpp"

#include "platform/net/Session.hpp"
#include "tests/support/StateReset.hpp"

#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {

devserver::Server* started = nullptr;

// As a test ends, the requests it left held go on (and no more are held), so the main loop's
// settle waits for their replies rather than out its bound. Before the next test, once they have
// ended: seeded state, no faults, an empty log.
const StateReset serverState(
    Layer::testServer, [] { if (started) started->reset(); }, [] { if (started) started->clearFaults(); });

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

void ServerTest::TearDown() {
    // A test that failed while holding a request would otherwise keep the fixture's last wait
    // for the replies waiting for it.
    server().releaseHeld();
    MainLoopFixture::TearDown();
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
