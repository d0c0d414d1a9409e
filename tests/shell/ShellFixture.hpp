#pragma once

#include "tests/support/ScreenFixture.hpp"
#include "tests/support/TestServer.hpp"

namespace shell_test {

// The tab container's home screen loads the shop's start-up lists as it opens: the shell's screens
// talk to the test server.
using ShellFixture = testsupport::ScreenFixture<testsupport::ServerTest>;

}  // namespace shell_test
