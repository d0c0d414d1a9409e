// Tests of the test harness itself, run in this program of their own by tests/harness: each pair
// shows what one test leaves to the next in one process. They are no tests of the module.
#include "platform/net/Session.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

const std::string origin = "https://uat.quelvo.example";
const std::string phone = "0901234567";

void send(const std::string& pathAndQuery) {
    net::Request request;
    request.url = origin + pathAndQuery;
    request.method = net::HTTPMethod::POST;
    net::Session::shared().request(std::move(request), [](net::Response) {});
}

devserver::Server& server() { return testsupport::TestServer::shared(); }

// Whether the server has the request, within a bound; no main loop runs meanwhile.
bool arrived() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server().requestLog().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !server().requestLog().empty();
}

// Ends while the server holds its password reset, which sends a code once let go. A plain test:
// no fixture lets the request go before the harness does.
TEST(HeldRequest, IsLeftByATest) {
    devserver::Fault held;
    held.held = true;
    server().injectFault("/customer/resetPassword", held);
    send("/customer/resetPassword?phone=" + phone);
    ASSERT_TRUE(arrived()) << "the server holds it";
}

TEST(HeldRequest, LeavesNothingForTheNext) { EXPECT_FALSE(server().lastOtp(phone)); }

// Ends with a request the server answers only after the harness has stopped waiting for it.
TEST(WorkInFlight, IsLeftByATest) {
    devserver::Fault slow;
    slow.delay = std::chrono::seconds(10);
    server().injectFault("/harness/slow", slow);
    send("/harness/slow");
    ASSERT_TRUE(arrived());
}

TEST(WorkInFlight, IsNotPutDownToTheNext) { SUCCEED(); }

}  // namespace
