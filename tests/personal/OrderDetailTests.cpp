/*
 * Checks the detail screen of a customer's own order, the totals view it shows, and what its
 * buttons do. A helper builds order lines, and orderPaidBy builds a two-line order (2 × 150 and 1
 * × 45, so 345 over 3 items) with a chosen payment method. The fixture class pushes a detail
 * screen for an order and a status, scrolls to reach its buttons and reads which ones show. Tests
 * call settle after taps so pushed screens appear and pop between cases. Requests, alerts and host
 * events are checked through the fixture's log, acknowledge and recorder.
 */
#include "PersonalFixture.hpp"

#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderInfoView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/ProductOrderCell.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"

namespace personal_test {
namespace {

using quelvo::MyOrderDetailViewController;
using quelvo::OrderData;
using quelvo::OrderDetail;
using quelvo::OrderType;
using Screens = std::vector<std::shared_ptr<ui::ViewController>>;

// Builds one order line. A field passed as nullopt stays unset, which the row and button tests use
// for a missing product, quantity or price.
OrderDetail line(std::optional<int64_t> productID, std::optional<std::string> name, std::optional<int64_t> quantity,
                 std::optional<double> price) {
    OrderDetail made;
    made.ProductID = productID;
    made.ProductName = std::move(name);
    made.Quantity = quantity;
    made.Price = price;
    return made;
}

// The base order: code KV00009001, the given method, and lines of 2 × 150 plus 1 × 45, a subtotal
// of 345 over 3 items.
OrderData orderPaidBy(std::optional<int64_t> method) {
    OrderData order;
    order.Code = "KV00009001";
    order.PaymentMethod = method;
    order.OrderDetails = {line(501, "Áo thun", 2, 150), line(504, "Nón lá", 1, 45)};
    return order;
}

class OrderDetailScreen : public PersonalFixture {
protected:
    std::shared_ptr<MyOrderDetailViewController> open(const OrderData& order, std::optional<OrderType> type) {
        auto detail = std::make_shared<MyOrderDetailViewController>(order, std::move(type));
        push(detail);
        return detail;
    }
    // Scrolls the buttons into view, then taps one.
    void press(MyOrderDetailViewController& detail, const std::shared_ptr<ui::Button>& button) {
        ui::testing::scrollToEnd(driver, detail.scrollView());
        ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(button)), nullptr);
        settle();
    }
    // Joins the titles of the visible buttons with " | " in a fixed order: pay now, buy again,
    // change method, cancel. An empty string means none shows.
    std::string buttons(MyOrderDetailViewController& detail) {
        std::string shown;
        for (const auto& button : {detail.buttonPaymentNow(), detail.buttonReBuy(), detail.buttonChangePaymentMethod(),
                                   detail.buttonCancel()})
            if (!button->isHidden()) shown += (shown.empty() ? "" : " | ") + button->titleLabel()->text().value_or("");
        return shown;
    }
};

TEST_F(OrderDetailScreen, TheButtonsFollowTheStatusAndThePaymentMethod) {
    const std::string payAgain = "Thanh toán lại ngay | Huỷ đơn hàng";
    const std::string changeOrCancel = "Đổi phương thức thanh toán | Huỷ đơn hàng";
    struct Case {
        std::optional<OrderType> type;
        std::optional<int64_t> method;
        std::string shown;
    };
    // Processing, or no status, with method 3 offers paying again. Any other method while
    // processing offers changing the method. Every other status offers only buying again.
    const Case cases[] = {
        {OrderType::processing(), 3, payAgain},
        {std::nullopt, 3, payAgain},
        {OrderType::processing(), 1, changeOrCancel},
        {OrderType::processing(), 2, changeOrCancel},
        {OrderType::processing(), std::nullopt, changeOrCancel},
        // Only Open Banking is paid again through the host.
        {OrderType::processing(), 0, changeOrCancel},
        {OrderType::processing(), 4, changeOrCancel},
        {OrderType::paid(), 3, "Mua lại"},
        {OrderType::beingTranspoter(), 1, "Mua lại"},
        {OrderType::successed(), 2, "Mua lại"},
        {OrderType::canceled(), std::nullopt, "Mua lại"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.type ? c.type->title() : "no status") + " / " + (c.method ? std::to_string(*c.method) : "none"));
        auto detail = open(orderPaidBy(c.method), c.type);
        EXPECT_EQ(buttons(*detail), c.shown);
        navigation->popViewController(false);
        settle();
    }
    // Nothing to buy again when no line names a product.
    auto order = orderPaidBy(1);
    // A single line without a ProductID hides every button, buy again included, even for a
    // successful order.
    order.OrderDetails = {line(std::nullopt, "Quà tặng", 1, 0)};
    EXPECT_EQ(buttons(*open(order, OrderType::successed())), "");
}

TEST_F(OrderDetailScreen, ShowsTheOrderItWasGiven) {
    struct Case {
        const char* name;
        std::function<void(OrderData&)> change;
        std::optional<OrderType> type;
        std::string status, delivery, payment, code, time;
    };
    // StoreID 1 reads as delivery and 2 as pick-up at an address. Methods 3 and 2 each have their
    // own label, an unset method shows the same text as StoreID 2, and the unknown 0 shows an
    // empty label. No status reads as processing. The time is formatted only when CreatedAt
    // carries milliseconds, and a missing code leaves the prefix with its trailing space.
    const Case cases[] = {
        {"as listed",
         [](OrderData& o) {
             o.StoreID = 1;
             o.CreatedAt = "2024-03-05T14:07:09.120";
         },
         OrderType::successed(), "Thành công", "Giao tận nơi", "Thanh toán qua Open Banking", "Mã đơn hàng KV00009001",
         "14:07 05/03/2024"},
        {"pick-up, the gateway, a time without milliseconds",
         [](OrderData& o) {
             o.StoreID = 2;
             o.PaymentMethod = 2;
             o.CreatedAt = "2024-03-05T14:07:09";
         },
         std::nullopt, "Đang xử lý", "Nhận theo địa chỉ", "Thanh toán qua Torvane Bank", "Mã đơn hàng KV00009001", ""},
        {"nothing known",
         [](OrderData& o) {
             o.Code.reset();
             o.PaymentMethod.reset();
         },
         OrderType::canceled(), "Đã hủy", "Giao tận nơi", "Nhận theo địa chỉ", "Mã đơn hàng ", ""},
        {"a method no one knows", [](OrderData& o) { o.PaymentMethod = 0; }, OrderType::paid(), "Đã thanh toán",
         "Giao tận nơi", "", "Mã đơn hàng KV00009001", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto order = orderPaidBy(3);
        c.change(order);
        auto detail = open(order, c.type);
        EXPECT_EQ(detail->labelStatusTitle()->text(), c.status);
        EXPECT_EQ(detail->labelTypeBuyProduct()->text(), c.delivery);
        EXPECT_EQ(detail->labelPaymentMethod()->text().value_or(""), c.payment);
        EXPECT_EQ(detail->labelCode()->text(), c.code);
        EXPECT_EQ(detail->labelCreateAt()->text(), c.time);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(OrderDetailScreen, EachLineIsARowOfTheProductList) {
    auto order = orderPaidBy(1);
    order.OrderDetails = {line(501, std::nullopt, std::nullopt, std::nullopt), line(504, "Nón lá", 2, 990),
                          line(505, "Quạt", 1, 1234567)};
    auto detail = open(order, OrderType::processing());
    auto& table = *detail->productTableView();
    // The table is sized to one row height per line: 3 × heightRatio(30).
    EXPECT_EQ(table.frame().height(), 3 * quelvo::heightRatio(30));
    std::vector<std::string> rows;
    for (const auto& path : table.indexPathsForVisibleRows()) {
        auto& cell = static_cast<quelvo::ProductOrderCell&>(*table.cellForRow(path));
        rows.push_back(*cell.labelTitle()->text() + " | " + *cell.labelMoney()->text());
    }
    // Each row reads number and name, then x, quantity, x and price. Missing fields show as an
    // empty name and 0, and 1234567 is grouped with dots.
    EXPECT_EQ(rows, (std::vector<std::string>{"1.  | x0x0đ", "2. Nón lá | x2x990đ", "3. Quạt | x1x1.234.567đ"}));
    navigation->popViewController(false);
    settle();

    // With no lines at all, the table keeps one row's height but has no rows.
    order.OrderDetails.reset();
    detail = open(order, OrderType::processing());
    EXPECT_EQ(detail->productTableView()->frame().height(), quelvo::heightRatio(30));
    EXPECT_EQ(detail->productTableView()->numberOfRows(0), 0);
}

TEST(OrderTotals, TheDiscountShowsAndComesOffOnlyWithAVoucher) {
    struct Case {
        const char* name;
        std::optional<OrderData> order;
        std::string subtotal, count, total;
        std::optional<std::string> discount;  // none: the row is hidden
    };
    auto withLines = [](std::optional<double> discount, bool voucher) {
        OrderData order = orderPaidBy(3);
        order.Discount = discount;
        if (voucher) order.Voucher = quelvo::Voucher{};
        return order;
    };
    OrderData noLines;
    noLines.Discount = 20;
    noLines.Voucher = quelvo::Voucher{};
    // From 345: a voucher with a discount of 20 pays 325 and shows -20đ. A discount without a
    // voucher is ignored and the row hides. A voucher without a discount shows -0đ. 500 off gives
    // -155đ, with no clamp at zero. With no lines the subtotal is 0đ and the total -20đ. With no
    // order the money labels are empty.
    const Case cases[] = {
        {"no order", std::nullopt, "", "Tổng cộng (0 món)", "", std::nullopt},
        {"a voucher", withLines(20, true), "345đ", "Tổng cộng (3 món)", "325đ", "-20đ"},
        {"a discount without a voucher", withLines(20, false), "345đ", "Tổng cộng (3 món)", "345đ", std::nullopt},
        {"a voucher without a discount", withLines(std::nullopt, true), "345đ", "Tổng cộng (3 món)", "345đ", "-0đ"},
        {"more discount than goods", withLines(500, true), "345đ", "Tổng cộng (3 món)", "-155đ", "-500đ"},
        {"a voucher on no lines", noLines, "0đ", "Tổng cộng (0 món)", "-20đ", "-20đ"},
    };
    // One view filled again and again: each filling replaces the last.
    auto totals = std::make_shared<quelvo::MyOrderInfoView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        totals->setupData(c.order);
        EXPECT_EQ(totals->labelMoney()->text().value_or(""), c.subtotal);
        EXPECT_EQ(totals->labelTotalAmount()->text(), c.count);
        EXPECT_EQ(totals->labelTotalMoney()->text().value_or(""), c.total);
        EXPECT_EQ(totals->stackPromos()->isHidden(), !c.discount);
        if (c.discount) {
            EXPECT_EQ(totals->labelPromosMoney()->text(), c.discount);
        }
    }
}

TEST_F(OrderDetailScreen, TheDeliveryPolicyLinkOpensThePolicy) {
    auto detail = open(orderPaidBy(1), OrderType::processing());
    // The policy is pushed on a later turn, as on the order screen.
    ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(detail->orderInfoView()->buttonTermDelivery())), nullptr);
    EXPECT_EQ(navigation->topViewController(), detail) << "on a later turn";
    settle();
    EXPECT_TRUE(top<quelvo::TermDeliveryViewController>());
}

TEST_F(OrderDetailScreen, PayingAgainHandsTheOrderToTheHostsReviewScreen) {
    ASSERT_TRUE(signIn());
    auto order = orderPaidBy(3);
    order.ShipName = "Người nhận khác";
    order.Phone = "0999999999";
    quelvo::Voucher voucher;
    voucher.Code = "KELVARN50K";
    order.Voucher = voucher;
    auto review = std::make_shared<ui::ViewController>();

    // Without the host's review screen, or without the host listening, nothing is handed over.
    for (bool withReview : {false, true}) {
        SCOPED_TRACE(withReview ? "no delegate" : "no review screen");
        quelvo::Quelvo::setReviewViewController(withReview ? review : nullptr);
        quelvo::Quelvo::shared().setDelegate(withReview ? nullptr : recorder);
        auto detail = open(order, OrderType::processing());
        press(*detail, detail->buttonPaymentNow());
        EXPECT_EQ(navigation->topViewController(), detail);
        EXPECT_TRUE(recorder->events.empty());
        navigation->popViewController(false);
        settle();
    }

    quelvo::Quelvo::setReviewViewController(review);
    quelvo::Quelvo::shared().setDelegate(recorder);
    auto detail = open(order, OrderType::processing());
    press(*detail, detail->buttonPaymentNow());
    // With both set, paying again sends exactly one onGoToPayment event. It carries the order
    // code, the signed-in customer's name and phone instead of the order's ShipName and Phone,
    // both lines, the voucher code and no Url, and the review screen is pushed over the detail.
    ASSERT_EQ(recorder->names(), (std::vector<std::string>{"onGoToPayment"}));
    const auto& handed = recorder->events[0].second;
    EXPECT_EQ(handed.value("OrderCode", ""), "KV00009001");
    EXPECT_EQ(handed.value("UserName", ""), "Nguyễn Văn An") << "the customer pays, not the receiver";
    EXPECT_EQ(handed.value("Phone", ""), "0901234567");
    EXPECT_EQ(handed["OrderDetails"].size(), 2u);
    EXPECT_EQ(handed["Voucher"].value("Code", ""), "KELVARN50K");
    EXPECT_FALSE(handed.contains("Url"));
    EXPECT_EQ(stack(), (Screens{hostHome, detail, review})) << "the detail stays under the review screen";

    // The host opened the order list from its review screen: back to it, not a second copy.
    recorder->events.clear();
    // The review screen already sits in the stack below the list and the detail, so paying again
    // pops back to it and drops both instead of pushing it a second time.
    navigation->setViewControllers({hostHome, review}, false);
    auto list = std::make_shared<quelvo::MyOrderViewController>();
    push(list);
    detail = open(order, OrderType::processing());
    press(*detail, detail->buttonPaymentNow());
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"onGoToPayment"}));
    EXPECT_EQ(stack(), (Screens{hostHome, review}));
}

TEST_F(OrderDetailScreen, BuyingAgainOpensTheFirstProductTheOrderNames) {
    auto order = orderPaidBy(1);
    // The first line has no ProductID, so buy again opens 504, the first line that names a
    // product, not 501.
    order.OrderDetails = {line(std::nullopt, "Quà tặng", 1, 0), line(504, "Nón lá", 1, 45), line(501, "Áo", 1, 1)};
    auto detail = open(order, OrderType::successed());
    press(*detail, detail->buttonReBuy());
    auto product = top<quelvo::HomeDetailViewController>();
    ASSERT_TRUE(product);
    EXPECT_EQ(product->productID(), 504);
}

TEST_F(OrderDetailScreen, CancellingAProcessingOrderGoesBackToTheListWhichNoLongerShowsIt) {
    ASSERT_TRUE(signIn());
    auto list = std::make_shared<quelvo::MyOrderViewController>();
    push(list);
    // The signed-in customer's processing list starts with one order.
    ASSERT_EQ(list->tableView()->numberOfRows(0), 1);
    OrderData order;
    order.Code = "KV00005005";
    auto detail = open(order, OrderType::processing());
    // Cancelling sends the code as a query parameter and confirms with an alert. It then pops back
    // to the list, which fetches again on return and shows zero rows.
    press(*detail, detail->buttonCancel());
    EXPECT_EQ(lastRequest("/order/cancel").target, "/order/cancel?code=KV00005005");
    EXPECT_TRUE(acknowledge("Hủy đơn hàng thành công"));
    EXPECT_EQ(stack(), (Screens{hostHome, list}));
    EXPECT_EQ(list->orderType().title(), "Đang xử lý");
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0) << "fetched again on coming back";
}

TEST_F(OrderDetailScreen, ARefusedCancellationSaysSoAndStays) {
    ASSERT_TRUE(signIn());
    OrderData inTransport;
    inTransport.Code = "KV00005004";
    OrderData withoutCode;
    // KV00005004 is sent and refused, while an order without a code is refused with no request
    // sent. Both show the same alert, keep the detail on top and leave the cancel button visible.
    for (const auto& order : {inTransport, withoutCode}) {
        SCOPED_TRACE(order.Code.value_or("no code"));
        // Clears the log so the request count below covers this pass alone.
        server().clearRequestLog();
        auto detail = open(order, OrderType::processing());
        ui::testing::scrollToEnd(driver, detail->scrollView());
        ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(detail->buttonCancel())), nullptr);
        EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "no overlay while it cancels";
        EXPECT_TRUE(acknowledge("Mã đơn hàng không tồn tại hoặc trạng thái khác Đang xử lý"));
        EXPECT_EQ(navigation->topViewController(), detail);
        EXPECT_FALSE(detail->buttonCancel()->isHidden());
        // An order without a code names no order: nothing is sent for it.
        EXPECT_EQ(requestsTo("/order/cancel"), order.Code ? 1 : 0);
        navigation->popViewController(false);
        settle();
    }
}

}  // namespace
}  // namespace personal_test
