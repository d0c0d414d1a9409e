#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "tests/support/StateReset.hpp"

namespace testsupport {

namespace {

// No observer left by an earlier test (its block may hold references to what went with it); the
// system's clock, zone and locale.
const StateReset foundationState(Layer::foundation, [] {
    foundation::NotificationCenter::shared().resetForTesting();
    foundation::Clock::unfreeze();
    foundation::TimeZone::resetCurrent();
    foundation::Locale::resetCurrent();
});

}  // namespace

}  // namespace testsupport
