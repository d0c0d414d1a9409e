#pragma once

#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Label.hpp"
#include "tests/support/ScreenFixture.hpp"
#include "tests/support/TestServer.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace account_test {

inline const std::string seededPhone = "0901234567";
inline const std::string seededPassword = "Quelvo@123";

// The host's delegate, keeping every event in order.
class Recorder : public quelvo::QuelvoDelegatePresenter {
public:
    void onGoToPayment(const nlohmann::json& with) override { events.emplace_back("onGoToPayment", with); }
    void onLogin(const nlohmann::json& with) override {
        events.emplace_back("onLogin", with);
        if (didLogin) didLogin();
    }
    void onLogOut() override { events.emplace_back("onLogOut", nullptr); }
    std::vector<std::pair<std::string, nlohmann::json>> events;
    std::function<void()> didLogin;
};

// The account screens on the host's stack, against the test server in its seeded state.
class AccountFixture : public testsupport::ScreenFixture<testsupport::ServerTest> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        quelvo::Quelvo::shared().setDelegate(recorder);
    }
    void TearDown() override {
        EXPECT_EQ(console.text().find("Unable to satisfy"), std::string::npos) << "the layout holds together";
        ScreenFixture::TearDown();
    }

    // Types into the visible input showing `shown` (its text or placeholder), key by key.
    void type(const std::string& shown, const std::string& text) {
        ASSERT_TRUE(ui::testing::type(driver, shown, text)) << shown;
        settle();
    }
    void tap(const std::string& text) {
        ASSERT_NE(driver.tap(text), nullptr) << text;
        settle();
    }
    // The requests sent to `target` (path and query) since the last reset of the log.
    std::vector<devserver::LoggedRequest> requestsTo(const std::string& target) {
        std::vector<devserver::LoggedRequest> found;
        for (auto& request : server().requestLog())
            if (request.target == target) found.push_back(request);
        return found;
    }
    // The message of the red line, or none while it is hidden.
    static std::optional<std::string> shownError(const ui::Label& label) {
        if (label.isHidden()) return std::nullopt;
        return label.text().value_or("");
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace account_test
