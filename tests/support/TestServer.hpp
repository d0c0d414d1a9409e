#pragma once

#include "devserver/lib/Server.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <functional>

namespace testsupport {

// The test server, in this process on an ephemeral port, started on first use and stopped at exit.
// Starting it also points net::Session::shared() at it: its CA is trusted and the module's origin
// host names (port 443) lead to it on loopback.
class TestServer {
public:
    static devserver::Server& shared();
};

// A test that talks to the test server: started before the test, it is in its seeded state with no
// faults and an empty request log, as before every test.
class ServerTest : public MainLoopFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    devserver::Server& server() { return TestServer::shared(); }
    // Runs the main loop until the predicate holds; false when it did not within the bound.
    bool waitFor(const std::function<bool()>& predicate);
};

}  // namespace testsupport
