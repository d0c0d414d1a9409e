#include "platform/dispatch/MainLoop.hpp"
#include "tests/support/StateReset.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace testsupport {

namespace {

// Longer than a request's own 60 s time-out, so only work that never ends outlasts it.
constexpr auto externalWorkBound = std::chrono::seconds(90);

// Replies to an earlier test's requests must not land in this one. They are waited for, not run:
// what they would call back into went with that test. Then every task and timer is dropped, and
// the clock is real again, as at start.
const StateReset mainLoop(Layer::dispatch, [] {
    auto& loop = dispatch::MainLoop::shared();
    const auto deadline = std::chrono::steady_clock::now() + externalWorkBound;
    while (loop.externalWorkInFlight() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (loop.externalWorkInFlight() > 0)
        ADD_FAILURE() << "work an earlier test began (a request) was still in flight after "
                      << externalWorkBound.count() << " s; its reply may land in this test";
    loop.reset();
    loop.useVirtualClock(false);
});

}  // namespace

}  // namespace testsupport
