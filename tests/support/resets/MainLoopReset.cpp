#include "platform/dispatch/MainLoop.hpp"
#include "tests/support/StateReset.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testsupport {

namespace {

// Longer than a request's own 60 s time-out, so only work that never ends outlasts it.
// QUELVO_TEST_WORK_WAIT_SECONDS shortens it, for the harness's own tests.
const std::chrono::seconds externalWorkBound = [] {
    if (const char* text = std::getenv("QUELVO_TEST_WORK_WAIT_SECONDS")) {
        char* end = nullptr;
        long seconds = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && seconds > 0) return std::chrono::seconds(seconds);
    }
    return std::chrono::seconds(90);
}();

// How much of the work in flight a test has already failed for; it is not put down to the next.
int reportedInFlight = 0;

// Waits in real time, within the bound, for the replies to the work begun so far. Work that
// outlasts the wait fails the current test with `failure`, unless a test already failed for it.
void awaitWorkInFlight(const char* failure) {
    auto& loop = dispatch::MainLoop::shared();
    const auto deadline = std::chrono::steady_clock::now() + externalWorkBound;
    while (loop.externalWorkInFlight() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const int inFlight = loop.externalWorkInFlight();
    if (inFlight > reportedInFlight)
        ADD_FAILURE() << failure << " in flight for more than " << externalWorkBound.count()
                      << " s; its reply may land in a later test";
    reportedInFlight = inFlight;
}

// Replies to an earlier test's requests must not land in this one. They are waited for, not run:
// what they would call back into went with that test. Then every task and timer is dropped, and
// the clock is real again, as at start. A test's own work was waited for as it ended, so what is
// in flight now was begun outside any test.
void resetMainLoop() {
    awaitWorkInFlight("work begun outside any test (a request) was still");
    auto& loop = dispatch::MainLoop::shared();
    loop.reset();
    loop.useVirtualClock(false);
}

// The replies to what the test began arrive before the next test starts, and its resets put the
// state back after whatever those requests changed on the server.
void settleMainLoop() { awaitWorkInFlight("this test left work (a request)"); }

const StateReset mainLoop(Layer::dispatch, resetMainLoop, settleMainLoop);

}  // namespace

}  // namespace testsupport
