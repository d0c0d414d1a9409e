/*
 * Pins the order module's constant tables: the payment-method rows and the order-status tabs, in
 * screen order and with their default selection. Also pins how each PaymentType maps to a raw
 * value, a server code, a title and a row. Each call to a table function is expected to build
 * fresh rows, so a screen that edits its copy cannot alter what the next caller reads. The last
 * test points the module bundle at a missing path to show that lookups then fail, and then clears
 * the override.
 */
#include <gtest/gtest.h>

#include "Quelvo/Commons/Constants.hpp"

namespace {

using quelvo::Constants;
using quelvo::OrderType;
using quelvo::PaymentType;

TEST(Constants, PaymentMethodRowsInOrderWithTheGatewaySelected) {
    struct Row {
        const char* title;
        const char* icon;
        int paymentMethod;
        bool isSelected;
        PaymentType type;
    };
    const Row expected[] = {
        {"Thanh toán qua Open Banking", "ic_open_banking", 3, false, PaymentType::billTorvane},
        {"Thanh toán qua ngân hàng Torvane", "vrk_logo_payment2", 2, true, PaymentType::gateWayTorvane},
        {"Thanh toán khi nhận hàng", "ic_payment_cod", 1, false, PaymentType::pickup},
    };
    const auto rows = Constants::Order::datasType();
    // A size mismatch stops the test here, so the index loop below never reads past either array.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].paymentMethod, expected[i].paymentMethod);
        EXPECT_EQ(rows[i].isSelected, expected[i].isSelected);
        EXPECT_EQ(rows[i].type, expected[i].type);
        // The row's code is the one its method sends to the server.
        EXPECT_EQ(quelvo::paymentMethod(*rows[i].type), expected[i].paymentMethod);
        // The module's bundle has every icon: a row without one means the lookup went wrong.
        ASSERT_TRUE(rows[i].icon);
        EXPECT_EQ(rows[i].icon->name(), expected[i].icon);
    }
    EXPECT_EQ(Constants::Order::ORDER_DETAIL, "ORDER_DETAIL");
}

TEST(Constants, OrderStatusTabsInOrderWithTheFirstSelected) {
    struct Row {
        const char* Name;
        bool isSelected;
        OrderType::Case kind;
    };
    const Row expected[] = {
        {"Đang xử lý", true, OrderType::Case::processing},
        {"Đã thanh toán", false, OrderType::Case::paid},
        {"Đang vận chuyển", false, OrderType::Case::beingTranspoter},
        {"Thành công", false, OrderType::Case::successed},
        {"Đã hủy", false, OrderType::Case::canceled},
    };
    const auto rows = Constants::Order::orderHeaderType();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Name, expected[i].Name);
        EXPECT_EQ(rows[i].isSelected, expected[i].isSelected);  // false, not absent
        ASSERT_TRUE(rows[i].orderType);
        EXPECT_EQ(rows[i].orderType->kind, expected[i].kind);
        // Tabs come with no orders; the copy test below relies on this to see whether a pushed
        // order leaks back into the constant.
        EXPECT_TRUE(rows[i].orderType->orders.empty());
    }
}

TEST(Constants, AScreensCopyNeverChangesTheConstant) {
    auto payments = Constants::Order::datasType();
    // Selects only the pickup row, the reverse of the default, where only the gateway row at index
    // 1 is selected.
    for (auto& row : payments) row.isSelected = row.type == PaymentType::pickup;
    payments.pop_back();
    auto tabs = Constants::Order::orderHeaderType();
    tabs[0].isSelected = false;
    tabs[4].isSelected = true;
    // orderType is reached through a pointer, so this push would show in the next table only if
    // both calls shared one object.
    tabs[4].orderType->orders.push_back({});

    const auto paymentsAgain = Constants::Order::datasType();
    ASSERT_EQ(paymentsAgain.size(), 3u);
    EXPECT_EQ(paymentsAgain[1].isSelected, true);
    EXPECT_EQ(paymentsAgain[2].isSelected, false);
    const auto tabsAgain = Constants::Order::orderHeaderType();
    EXPECT_EQ(tabsAgain[0].isSelected, true);
    EXPECT_EQ(tabsAgain[4].isSelected, false);
    EXPECT_TRUE(tabsAgain[4].orderType->orders.empty());
}

TEST(PaymentType, RawValuesAndServerCodes) {
    // Raw values count from 0 in declaration order, but server codes do not follow them: raw 0
    // sends 2 and raw 2 sends 3. The out-of-range raws 3 and -1 give no type.
    const std::tuple<int64_t, std::optional<PaymentType>, int> rows[] = {
        {0, PaymentType::gateWayTorvane, 2},
        {1, PaymentType::pickup, 1},
        {2, PaymentType::billTorvane, 3},
        {3, std::nullopt, 0},
        {-1, std::nullopt, 0},
    };
    for (const auto& [raw, type, code] : rows) {
        SCOPED_TRACE(raw);
        ASSERT_EQ(quelvo::fromRawValue<PaymentType>(raw), type);
        if (!type) continue;
        EXPECT_EQ(quelvo::rawValue(*type), raw);
        EXPECT_EQ(quelvo::paymentMethod(*type), code);
    }
}

// The history names a method by its own title; the list and the order screen's payment row by the
// title and icon of the method's row. The two sets of titles differ.
TEST(PaymentType, TitlesAndTheRowOfEachMethod) {
    const std::tuple<PaymentType, const char*, const char*, const char*> rows[] = {
        {PaymentType::gateWayTorvane, "Thanh toán qua Torvane Bank", "Thanh toán qua ngân hàng Torvane", "vrk_logo_payment2"},
        {PaymentType::pickup, "Nhận theo địa chỉ", "Thanh toán khi nhận hàng", "ic_payment_cod"},
        {PaymentType::billTorvane, "Thanh toán qua Open Banking", "Thanh toán qua Open Banking", "ic_open_banking"},
    };
    for (const auto& [type, title, rowTitle, icon] : rows) {
        SCOPED_TRACE(title);
        EXPECT_EQ(quelvo::title(type), title);
        const auto row = quelvo::paymentType(type);
        EXPECT_EQ(row.type, type);
        EXPECT_EQ(row.title, rowTitle);
        EXPECT_EQ(row.paymentMethod, quelvo::paymentMethod(type));
        ASSERT_TRUE(row.icon);
        EXPECT_EQ(row.icon->name(), icon);
    }
}

TEST(Constants, NoModuleBundleGivesNothing) {
    auto& module = ui::Bundle::module();
    ASSERT_TRUE(Constants::Order::getBundle());
    EXPECT_EQ(Constants::Order::getBundle()->bundlePath(), module.bundlePath());
    // With no bundle at this path, getBundle must answer nothing rather than a bundle at a dead
    // path.
    module.setBundlePath("/nonexistent/Quelvo.bundle");
    EXPECT_FALSE(Constants::Order::getBundle());
    EXPECT_FALSE(quelvo::appBundle(ui::Bundle::main()));
    // Clears the override set above so that tests run after this one look up the module bundle
    // normally again.
    module.setBundlePath({});
}

}  // namespace
