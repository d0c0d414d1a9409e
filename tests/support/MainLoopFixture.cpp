#include "tests/support/MainLoopFixture.hpp"

namespace testsupport {

void MainLoopFixture::SetUp() { loop().useVirtualClock(true); }

void MainLoopFixture::TearDown() {
    // Let replies still in flight land before the next test starts.
    loop().runUntilIdle();
    loop().reset();
}

}  // namespace testsupport
