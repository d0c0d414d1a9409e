#pragma once

#include "platform/dispatch/MainLoop.hpp"

#include <gtest/gtest.h>

namespace testsupport {

// The main loop on a virtual clock (it starts each test empty); network replies are still waited for in real time.
class MainLoopFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    dispatch::MainLoop& loop() { return dispatch::MainLoop::shared(); }
};

}  // namespace testsupport
