#include "platform/location/LocationManager.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TextMetrics.hpp"
#include "tests/support/StateReset.hpp"

namespace testsupport {

namespace {

// The design screen and a phone; no keyboard, no progress overlay (its fade-out timer goes with
// the main loop's reset, so it leaves its window now); the default text metrics; the bundles
// found at start; location services not yet asked.
const StateReset uiState(Layer::ui, [] {
    ui::ProgressHUD::dismiss();
    ui::ProgressHUD::shared()->removeFromSuperview();
    ui::Keyboard::shared().reset();
    ui::Screen::main().reset();
    ui::Device::current().reset();
    ui::TextMetrics::setShared(nullptr);
    ui::Bundle::main().setBundlePath({});
    ui::Bundle::module().setBundlePath({});
    location::LocationManager::reset();
});

}  // namespace

}  // namespace testsupport
