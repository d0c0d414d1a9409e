#pragma once

#include "tests/support/MainLoopFixture.hpp"
#include "tests/support/ScreenFixture.hpp"

namespace shell_test {

// The shell's screens talk to no server.
using ShellFixture = testsupport::ScreenFixture<testsupport::MainLoopFixture>;

}  // namespace shell_test
