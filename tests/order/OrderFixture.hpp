#pragma once

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/API/Service/ProductService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "platform/ui/ViewController.hpp"
#include "tests/shop/ShopServerTest.hpp"
#include "tests/support/ScreenFixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace order_test {

// The host's side of the hand-off: the orders its delegate received.
struct RecordingDelegate : quelvo::QuelvoDelegatePresenter {
    void onGoToPayment(const nlohmann::json& with) override { orders.push_back(with); }
    void onLogin(const nlohmann::json&) override {}
    void onLogOut() override {}
    std::vector<nlohmann::json> orders;
};

// Checkout against the test server, on the host's stack.
class OrderFixture : public testsupport::ScreenFixture<shoptest::ShopServerTest> {
protected:
    void TearDown() override {
        expectLayoutHolds();
        ScreenFixture::TearDown();
    }

    // The seeded customer 101 signed in, with what the home page's start-up loading leaves in the
    // caches: addresses (201 the default), stores and vouchers.
    void signInWithLists() {
        ASSERT_TRUE(signIn());
        int pending = 3;
        bool allLoaded = true;
        auto done = [&](std::optional<bool> ok) {
            --pending;
            allLoaded = allLoaded && ok == true;
        };
        quelvo::CommonAPIService::getAddressData(done);
        quelvo::CommonAPIService::getStoreData(done);
        quelvo::CommonAPIService::getVoucher(done);
        ASSERT_TRUE(waitFor([&] { return pending == 0; }));
        ASSERT_TRUE(allLoaded);
        server().clearRequestLog();
    }

    // As the product screen adds: the product as the server describes it, that combination.
    void addToCart(int64_t productID, int64_t groupID, int64_t quantity, std::optional<std::string> note = {}) {
        std::optional<quelvo::ProductData> product;
        bool answered = false;
        quelvo::ProductService::requestProductDetail(productID, [&](std::optional<quelvo::ProductData> found) {
            product = std::move(found);
            answered = true;
        });
        ASSERT_TRUE(waitFor([&] { return answered; }));
        ASSERT_TRUE(product) << "product " << productID;
        quelvo::CartManager::shared().addNewCart(product, productID, groupID, quantity, note);
        server().clearRequestLog();
    }

    // Two white T-shirts in M at 199.000đ and a white kettle at 390.000đ: 788.000đ in all.
    static constexpr double cartTotal = 788000;
    void fillCart() {
        addToCart(501, 50101, 2, "Gói quà");
        addToCart(402, 40201, 1);
    }

    // The host as it opens the module: its review screen and its delegate.
    void connectHost() {
        quelvo::Quelvo::setReviewViewController(reviewScreen);
        quelvo::Quelvo::shared().setDelegate(hostDelegate);
    }

    // The order screen as the cart pushes it.
    std::shared_ptr<quelvo::OrderViewController> openOrderScreen() {
        auto screen = std::make_shared<quelvo::OrderViewController>();
        push(screen);
        return screen;
    }

    // The body of the last order the server received; null when none.
    nlohmann::json lastOrder() {
        const auto request = lastRequest("/order/create");
        return request.body.empty() ? nlohmann::json() : nlohmann::json::parse(request.body);
    }
    // The keys of a JSON object, sorted.
    static std::vector<std::string> keys(const nlohmann::json& object) {
        std::vector<std::string> names;
        for (const auto& [key, value] : object.items()) names.push_back(key);
        return names;
    }

    std::shared_ptr<ui::ViewController> reviewScreen = std::make_shared<ui::ViewController>();
    std::shared_ptr<RecordingDelegate> hostDelegate = std::make_shared<RecordingDelegate>();
};

}  // namespace order_test
