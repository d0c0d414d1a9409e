#include "tests/support/TestServer.hpp"

#include "platform/net/Session.hpp"

#include <chrono>
#include <stdexcept>

namespace testsupport {

devserver::Server& TestServer::shared() {
    static devserver::Server& server = [] () -> devserver::Server& {
        static devserver::Server instance(devserver::Server::Options{});
        instance.start();
        auto& session = net::Session::shared();
        if (!session.addTrustedCAFile(instance.caFile())) throw std::runtime_error("test server CA not readable");
        for (const auto& host : devserver::Server::hostNames()) session.mapHost(host, 443, "127.0.0.1", instance.port());
        return instance;
    }();
    return server;
}

void ServerTest::SetUp() {
    MainLoopFixture::SetUp();
    server().reset();
}

bool ServerTest::waitFor(const std::function<bool()>& predicate) {
    return loop().runUntil(predicate, std::chrono::seconds(20));
}

}  // namespace testsupport
