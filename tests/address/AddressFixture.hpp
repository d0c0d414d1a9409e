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
        const auto text = console.text();
        const auto found = text.find("Unable to satisfy");
        EXPECT_EQ(found, std::string::npos) << "the layout holds together: " << text.substr(found == std::string::npos ? 0 : found, 300);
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

    // The texts of a table's rows in view, top to bottom, as read by `text` from each cell.
    template <typename Text>
    std::vector<std::string> rows(ui::TableView& table, Text text) {
        window->layoutIfNeeded();
        std::vector<std::string> texts;
        for (const auto& path : table.indexPathsForVisibleRows())
            if (auto cell = table.cellForRow(path)) texts.push_back(text(*cell));
        return texts;
    }
    std::vector<std::string> rowTitles(ui::TableView& table) {
        return rows(table, [](ui::TableViewCell& cell) { return cell.textLabel()->text().value_or(""); });
    }

    bool shows(std::string_view text) const { return driver.findByText(text) != nullptr; }

    // Closes the alert on screen with its OK; false when none shows `message`.
    bool acknowledge(std::string_view message) {
        settle();
        if (!shows(message) || !driver.tap("OK")) return false;
        settle();
        return true;
    }
};

}  // namespace address_test
