#pragma once

#include "tests/shop/ShopServerTest.hpp"
#include "tests/support/ScreenFixture.hpp"

#include "platform/ui/TableView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pickers_test {

// The checkout's pickers and forms on the host's stack, against the test server.
class PickersFixture : public testsupport::ScreenFixture<shoptest::ShopServerTest> {
protected:
    void TearDown() override {
        expectLayoutHolds();
        ScreenFixture::TearDown();
    }

    // What the host's home screen presents now, as the given popup type.
    template <typename Popup>
    std::shared_ptr<Popup> shown() const {
        return std::dynamic_pointer_cast<Popup>(hostHome->presentedViewController());
    }
};

}  // namespace pickers_test
