/*
 * Runs the full order screen through the UI driver and checks what happens after the server
 * answers. With open banking the order goes to the host's delegate and the review screen replaces
 * the order screen. The gateway pushes a success screen and then its payment page. Cash on
 * delivery shows the success screen alone, whose buttons empty the cart. Refusals and messages
 * appear as alerts that leave the screen and cart as they were. Navigation stacks are compared
 * against the host's home followed by the screens above it.
 */
#include "OrderScreenFixture.hpp"

#include "Quelvo/Models/Order/OrderManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Order/OrderSuccessViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <string>
#include <vector>

namespace order_test {
namespace {

using quelvo::CartManager;
using quelvo::OrderSuccessViewController;
using quelvo::OrderViewController;
using quelvo::WebViewController;

class OrderResult : public OrderScreen {
protected:
    // The host's home is always at the bottom, with the screens above it in the given order.
    std::vector<std::shared_ptr<ui::ViewController>> expectedStack(std::initializer_list<std::shared_ptr<ui::ViewController>> above) {
        std::vector<std::shared_ptr<ui::ViewController>> screens{hostHome};
        screens.insert(screens.end(), above);
        return screens;
    }
    // The code of the customer's newest order, as the order list gives it.
    std::string code() {
        std::optional<std::vector<quelvo::OrderData>> orders;
        // A failed request counts as an empty list, so code() then returns "".
        quelvo::OrderService::requestGetYourOrder(101, [&](std::optional<bool>, std::optional<std::vector<quelvo::OrderData>> list) {
            orders = list.value_or(std::vector<quelvo::OrderData>{});
        });
        // EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(waitFor([&] { return orders.has_value(); }));
        return orders && !orders->empty() ? orders->front().Code.value_or("") : "";
    }
};

TEST_F(OrderResult, OpenBankingHandsTheOrderToTheHostAndItsReviewScreenTakesThePlace) {
    auto screen = openOrderScreen();
    useVoucher(*screen, 1);  // VRK10: ten per cent
    placeOrder(*screen);
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    // Exactly one hand-off, carrying only these five keys.
    ASSERT_EQ(hostDelegate->orders.size(), 1u);
    const auto& order = hostDelegate->orders.front();
    EXPECT_EQ(keys(order), (Texts{"OrderCode", "OrderDetails", "Phone", "UserName", "Voucher"})) << order.dump();
    EXPECT_EQ(order["OrderCode"], code());
    EXPECT_EQ(order["UserName"], "Nguyễn Văn An");
    EXPECT_EQ(order["Phone"], "0901234567");
    EXPECT_EQ(order["Voucher"]["Code"], "VRK10");
    EXPECT_EQ(order["OrderDetails"].size(), 2u);
    EXPECT_EQ(stack(), expectedStack({reviewScreen})) << "the review screen replaces the order screen";
    // Both the cart and the chosen voucher are cleared once the server accepts.
    EXPECT_TRUE(CartManager::shared().getDataCart().empty());
    EXPECT_FALSE(CartManager::shared().voucherData()) << "the voucher went with the order";
}

TEST_F(OrderResult, AReviewScreenGoneBeforeTheAnswerLeavesTheOrderScreenWithAnEmptyCart) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap(screen->orderButton()->button()));
    // The review screen is removed while the order is still in flight.
    quelvo::Quelvo::setReviewViewController(nullptr);
    settle();
    EXPECT_TRUE(hostDelegate->orders.empty());
    EXPECT_EQ(stack(), expectedStack({screen}));
    // The cart is still emptied, because the server accepted the order even though nothing was
    // handed off.
    EXPECT_TRUE(CartManager::shared().getDataCart().empty()) << "the server has the order";
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
}

TEST_F(OrderResult, TheGatewayOpensTheSuccessScreenThenItsPaymentPageOnce) {
    auto screen = openOrderScreen();
    choosePayment(*screen, "Thanh toán qua ngân hàng Torvane");
    placeOrder(*screen);
    auto page = top<WebViewController>();
    ASSERT_TRUE(page);
    const std::string url = "https://uat.quelvo.example/payment/" + code();
    ASSERT_TRUE(page->webView()->url());
    EXPECT_EQ(page->webView()->url()->absoluteString(), url);
    // Index 2 sits above the host's home and the order screen, below the page.
    auto success = std::dynamic_pointer_cast<OrderSuccessViewController>(stack().at(2));
    ASSERT_TRUE(success);
    EXPECT_EQ(stack(), expectedStack({screen, success, page}));
    EXPECT_EQ(success->paymentType(), quelvo::PaymentType::gateWayTorvane);
    // The gateway path itself leaves the cart alone.
    EXPECT_FALSE(CartManager::shared().getDataCart().empty()) << "only the success screen's buttons empty the cart";

    // Back from the page: the success screen stays, with its two ways out in reach.
    ASSERT_TRUE(driver.tap(page->firstNavItem()->leftBarButtonItem()));
    settle();
    // Moves the driver's clock on so a delayed second page would have appeared by now.
    driver.advance(5);
    EXPECT_EQ(top<OrderSuccessViewController>(), success);
    EXPECT_TRUE(shows("Tiếp tục mua hàng"));
    EXPECT_TRUE(shows("Xem đơn hàng"));
}

TEST_F(OrderResult, CashOnDeliveryOpensTheSuccessScreenAloneWithItsFixedCaptions) {
    auto screen = openOrderScreen();
    choosePayment(*screen, "Thanh toán khi nhận hàng");
    placeOrder(*screen);
    auto success = top<OrderSuccessViewController>();
    ASSERT_TRUE(success);
    // Time passes to show that no payment page follows.
    driver.advance(2);
    EXPECT_EQ(top<OrderSuccessViewController>(), success) << "no payment page";
    EXPECT_EQ(success->labelTitle()->text(), "Đặt hàng thành công");
    // The captions keep their fixed prefixes, with nothing appended after them.
    EXPECT_EQ(success->labelAddress()->text(), "Địa chỉ nhận hàng\n");
    EXPECT_EQ(success->labelTransactionCode()->text(), "Mã đơn hàng: ");
    EXPECT_EQ(success->orderResponse()->OrderCode, code());

    // The back arrow returns to the order with the cart as it was.
    ASSERT_TRUE(driver.tap(success->firstNavItem()->leftBarButtonItem()));
    settle();
    EXPECT_EQ(top<OrderViewController>(), screen);
    // Both lines are still there, because only the success buttons empty the cart.
    EXPECT_EQ(CartManager::shared().getDataCart().size(), 2u);
}

TEST_F(OrderResult, TheSuccessButtonsEmptyTheCartAndLeadToShoppingOrToTheOrders) {
    for (const bool toOrders : {true, false}) {
        SCOPED_TRACE(toOrders ? "Xem đơn hàng" : "Tiếp tục mua hàng");
        // Each pass rebuilds the cart and reopens the screen from the host's home.
        CartManager::shared().removeCart();
        fillCart();
        auto screen = openOrderScreen();
        useVoucher(*screen, 2);  // FREESHIP30
        choosePayment(*screen, "Thanh toán khi nhận hàng");
        placeOrder(*screen);
        auto success = top<OrderSuccessViewController>();
        ASSERT_TRUE(success);
        ASSERT_TRUE(driver.tap(toOrders ? "Xem đơn hàng" : "Tiếp tục mua hàng"));
        settle();
        EXPECT_TRUE(CartManager::shared().getDataCart().empty());
        EXPECT_FALSE(CartManager::shared().voucherData()) << "the next order does not carry the voucher again";
        if (toOrders) {
            auto orders = top<quelvo::MyOrderViewController>();
            ASSERT_TRUE(orders);
            EXPECT_EQ(stack(), expectedStack({screen, success, orders}));
        } else {
            // Continuing to shop pops everything back to the host's home.
            EXPECT_EQ(stack(), expectedStack({}));
        }
        // Returns to the host's home for the next pass.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(OrderResult, ARefusalOrAMessageIsShownAndTheOrderCanBeTriedAgain) {
    // Offered by the cached list, but the server's own record of it has expired.
    const quelvo::Voucher expired{.Name = "Hè 2023", .Code = "HE2023", .ExpireDate = "2099-12-31T00:00:00",
                                  .Percent = 5, .UseType = 2, .UseFor = "ALL"};
    struct Case {
        const char* name;
        std::optional<devserver::Fault> fault;
        bool outOfStock;
        bool withExpiredVoucher;
        std::string message;
    };
    const Case cases[] = {
        {"out of stock", std::nullopt, true, false, "Sản phẩm Laptop Vireno Pro 16 không đủ số lượng trong kho"},
        {"a refused voucher", std::nullopt, false, true, "Mã giảm giá không hợp lệ hoặc đã hết hạn"},
        {"a server error", devserver::Fault{.status = 500}, false, false, "Tạo đơn hàng thất bại"},
        {"accepted with a message",
         devserver::Fault{.status = 200, .body = R"({"OrderCode":"KV9","Message":"Đơn hàng đang chờ duyệt"})"}, false,
         false, "Đơn hàng đang chờ duyệt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearFaults();
        if (c.fault) server().injectFault("/order/create", *c.fault);
        CartManager::shared().removeCart();
        if (c.outOfStock)
            addToCart(203, 20301, 9);
        else
            fillCart();
        quelvo::VoucherService::shared().setDataVouchers({expired});
        // Snapshot compared after the alert to show the cart was untouched.
        const auto lines = CartManager::shared().getDataCart();
        auto screen = openOrderScreen();
        if (c.withExpiredVoucher) useVoucher(*screen, 0);
        placeOrder(*screen);
        // Each case ends in an alert with this message, including an accepted answer that carries
        // a Message.
        EXPECT_TRUE(acknowledge(c.message));
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        EXPECT_EQ(top<OrderViewController>(), screen);
        // The cart is kept line for line, so the order can be placed again.
        EXPECT_EQ(CartManager::shared().getDataCart(), lines);
        EXPECT_TRUE(hostDelegate->orders.empty());
        // Clears the stack before the next case opens its own screen.
        navigation->popToRootViewController(false);
        settle();
    }
}

}  // namespace
}  // namespace order_test
