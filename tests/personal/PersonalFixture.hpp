#pragma once

#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "tests/shop/ShopServerTest.hpp"
#include "tests/support/ScreenFixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace personal_test {

// The host's delegate, keeping every event in order.
class Recorder : public quelvo::QuelvoDelegatePresenter {
public:
    void onGoToPayment(const nlohmann::json& with) override { events.emplace_back("onGoToPayment", with); }
    void onLogin(const nlohmann::json& with) override { events.emplace_back("onLogin", with); }
    void onLogOut() override { events.emplace_back("onLogOut", nullptr); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& [name, dictionary] : events) found.push_back(name);
        return found;
    }
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

// The personal tab and the order screens on the host's stack, against the test server, with the
// host listening. Layouts that ask for the impossible fail the test.
class PersonalFixture : public testsupport::ScreenFixture<shoptest::ShopServerTest> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        navigation->setNavigationBarHidden(true);
        quelvo::Quelvo::shared().setDelegate(recorder);
    }
    void TearDown() override {
        const auto text = console.text();
        const auto found = text.find("Unable to satisfy");
        EXPECT_EQ(found, std::string::npos) << "the layout holds together: " << text.substr(found == std::string::npos ? 0 : found, 300);
        ScreenFixture::TearDown();
    }

    // A layout pass may queue work of its own (rows fill themselves on a later turn, then ask to
    // be sized again), as the app's loop lays out on every turn: run until nothing is left.
    void settle() {
        do {
            ScreenFixture::settle();
        } while (loop().hasPendingWork());
    }
    void push(const std::shared_ptr<ui::ViewController>& screen) {
        ScreenFixture::push(screen);
        settle();
    }

    bool shows(std::string_view text) const { return driver.findByText(text) != nullptr; }
    void tap(std::string_view text) {
        ASSERT_NE(driver.tap(text), nullptr) << text;
        settle();
    }
    // Closes the alert on screen with its OK; false when none shows `message`.
    bool acknowledge(std::string_view message) {
        settle();
        if (!shows(message) || !driver.tap("OK")) return false;
        settle();
        return true;
    }
    // Whether the button shows on screen (its stack leaves no room for a hidden one).
    bool showsButton(const std::shared_ptr<ui::Button>& button) const { return driver.isVisible(*button); }

    // The next answers to the order list are these orders instead of the customer's.
    void serveOrders(const nlohmann::json& orders, int times = -1) {
        devserver::Fault fault;
        fault.body = orders.dump();
        fault.times = times;
        server().injectFault("/order/gets", fault);
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace personal_test
