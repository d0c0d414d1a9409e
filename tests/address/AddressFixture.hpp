#pragma once

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"
#include "tests/shop/ShopServerTest.hpp"
#include "tests/support/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace address_test {

// Address screens on the host's stack against the test server, with the provinces in the start-up
// cache as the home page leaves them.
class AddressFixture : public testsupport::ScreenFixture<shoptest::ShopServerTest> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::optional<bool> loaded;
        quelvo::CommonAPIService::getProvinceData([&](std::optional<bool> ok) { loaded = ok; });
        ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
        ASSERT_EQ(loaded, true);
        server().clearRequestLog();
    }
    void TearDown() override {
        expectLayoutHolds();
        ScreenFixture::TearDown();
    }

    // The seeded customer 101 signed in, with their addresses in the cache.
    void signInWithAddresses() {
        ASSERT_TRUE(signIn());
        std::optional<bool> loaded;
        quelvo::CommonAPIService::getAddressData([&](std::optional<bool> ok) { loaded = ok; });
        ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
        ASSERT_EQ(loaded, true);
        server().clearRequestLog();
    }

    std::vector<std::string> rowTitles(ui::TableView& table) {
        return rows(table, [](ui::TableViewCell& cell) { return cell.textLabel()->text().value_or(""); });
    }
};

}  // namespace address_test
