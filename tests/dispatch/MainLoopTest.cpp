/*
 * Exercises the process-wide shared dispatch::MainLoop mostly under a virtual clock, where time
 * moves only when the test calls advance. runOneTurn, advance and runUntilIdle drive the loop by
 * hand, so each test can check what has run between steps: async work runs on a later turn, timers
 * fire in deadline order, cancelled items are skipped, and group notifications are deferred.
 * Because the loop is shared, settings made by one test stay in effect for the next. Work begun
 * with beginExternalWork is counted until finishExternalWork posts its result from another thread.
 */
#include "platform/dispatch/MainLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

class MainLoopTest : public ::testing::Test {
protected:
    // RealClockTimerFiresAfterItsDelay switches the shared loop to the real clock, so each test
    // switches it back here.
    void SetUp() override { loop().useVirtualClock(true); }
    dispatch::MainLoop& loop() { return dispatch::MainLoop::shared(); }
};

TEST_F(MainLoopTest, AsyncAlwaysRunsOnALaterTurn) {
    std::vector<std::string> order;
    loop().async([&] {
        order.push_back("a");
        loop().async([&] { order.push_back("c"); });
    });
    loop().async([&] { order.push_back("b"); });
    EXPECT_TRUE(order.empty());
    // A turn runs only what was queued before it began: "c", posted while "a" runs, waits for the
    // next turn.
    loop().runOneTurn();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    loop().runOneTurn();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    // Returns false once a turn finds nothing to run.
    EXPECT_FALSE(loop().runOneTurn());
}

TEST_F(MainLoopTest, TimersFireInDeadlineOrderAsTheVirtualClockAdvances) {
    std::vector<int> fired;
    loop().asyncAfter(1500ms, [&] { fired.push_back(1500); });
    loop().asyncAfter(300ms, [&] { fired.push_back(300); });
    loop().asyncAfter(300ms, [&] { fired.push_back(301); });  // same deadline: posting order
    // At 1499 ms only the two 300 ms timers are due; one more millisecond reaches the 1500 ms
    // deadline, and the clock then reads 1500 ms from a start of zero.
    loop().advance(1499ms);
    EXPECT_EQ(fired, (std::vector<int>{300, 301}));
    loop().advance(1ms);
    EXPECT_EQ(fired, (std::vector<int>{300, 301, 1500}));
    EXPECT_EQ(loop().now(), dispatch::TimePoint(1500ms));
}

TEST_F(MainLoopTest, TimerSeesTheClockAtItsDeadlineAndItsFollowUpsRunWithinAdvance) {
    dispatch::TimePoint seen{};
    bool followUp = false;
    loop().asyncAfter(200ms, [&] {
        seen = loop().now();
        loop().async([&] { followUp = true; });
    });
    loop().advance(1s);
    // The timer sees its own deadline of 200 ms, not the 1 s that advance was asked to reach.
    EXPECT_EQ(seen, dispatch::TimePoint(200ms));
    EXPECT_TRUE(followUp);
}

TEST_F(MainLoopTest, CancelledWorkItemDoesNotRun) {
    int runs = 0;
    auto first = dispatch::WorkItem::make([&] { ++runs; });
    auto second = dispatch::WorkItem::make([&] { runs += 10; });
    loop().asyncAfter(1500ms, first);
    // Cancelling after the item is posted still keeps it from running.
    first->cancel();
    loop().asyncAfter(1500ms, second);
    loop().runUntilIdle();
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(first->isCancelled());
}

TEST_F(MainLoopTest, GroupNotifiesOnALaterTurnAfterTheLastLeave) {
    auto group = dispatch::Group::make();
    bool notified = false;
    group->enter();
    group->enter();
    group->notify([&] { notified = true; });
    group->leave();
    loop().runUntilIdle();
    EXPECT_FALSE(notified);
    group->leave();
    EXPECT_FALSE(notified);
    // The last leave only schedules the notification; it runs on the following turn, not inside
    // leave.
    loop().runOneTurn();
    EXPECT_TRUE(notified);

    bool immediate = false;
    // On a group already at zero, notify is still deferred to a later turn.
    group->notify([&] { immediate = true; });
    EXPECT_FALSE(immediate);
    loop().runOneTurn();
    EXPECT_TRUE(immediate);
}

TEST_F(MainLoopTest, GroupLeaveWithoutEnterStops) {
    EXPECT_DEATH(dispatch::Group::make()->leave(), "without a matching enter");
}

TEST_F(MainLoopTest, RunUntilIdleWaitsForExternalWorkPostedFromOtherThreads) {
    std::atomic<int> received{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i) {
        // Counted before the thread starts, so runUntilIdle keeps waiting until each worker has
        // posted its result.
        loop().beginExternalWork();
        workers.emplace_back([&, i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5 * i));
            loop().finishExternalWork([&] { received++; });
        });
    }
    EXPECT_TRUE(loop().runUntilIdle(10s));
    EXPECT_EQ(received.load(), 8);
    EXPECT_EQ(loop().externalWorkInFlight(), 0);
    for (auto& w : workers) w.join();
}

TEST_F(MainLoopTest, RealClockTimerFiresAfterItsDelay) {
    loop().useVirtualClock(false);
    bool fired = false;
    auto start = std::chrono::steady_clock::now();
    loop().asyncAfter(30ms, [&] { fired = true; });
    EXPECT_TRUE(loop().runUntilIdle(5s));
    EXPECT_TRUE(fired);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

}  // namespace
