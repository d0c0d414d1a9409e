/*
 * Checks the shared cart's line merging, its copying of product data, its handling of out-of-range
 * indexes and how long a voucher lasts. Each test drives CartManager::shared() through addNewCart
 * and then reads back lines with getDataCart and the totals. The tests expect lines to merge only
 * when both ProductID and GroupID are equal, with an absent value equal only to another absent
 * value. They also expect merged quantities and the total quantity to clamp at the int64 limits
 * instead of wrapping.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "tests/shop/ShopTestSupport.hpp"

namespace {

using namespace quelvo;
using shoptest::decoded;

// The int64 bounds are used to show that quantities clamp at the limits instead of overflowing.
constexpr int64_t maxInt = std::numeric_limits<int64_t>::max();
constexpr int64_t minInt = std::numeric_limits<int64_t>::min();

// One addNewCart call, with every argument optional so that an absent product, group, quantity or
// note can be passed as absent.
struct Add {
    std::optional<int64_t> productID;
    std::optional<int64_t> groupID;
    std::optional<int64_t> quantity;
    std::optional<std::string> note;
};

// The expected state of one cart line, compared field by field, in order, against what getDataCart
// returns.
struct Line {
    std::optional<int64_t> productID;
    std::optional<int64_t> groupID;
    std::optional<int64_t> quantity;
    std::optional<std::string> note;
};

// The adds are applied in order to an emptied cart, lines lists the expected lines in insertion
// order, and totalQuantity is the expected totalQuantity().
struct MergeCase {
    const char* what;
    std::vector<Add> adds;
    std::vector<Line> lines;
    int64_t totalQuantity;
};

class Cart : public ::testing::Test {
protected:
    // A reference to the single shared cart, so its lines and voucher persist from one call to the
    // next.
    CartManager& cart = CartManager::shared();
    // One colour at 100000, another at 150000.
    ProductData shirt = decoded<ProductData>(
        R"({"ID":5,"Name":"Áo thun","SKU":"AT-5","Price":1,"Note":"shop note","Summary":"s","OptionGroups":[{"ID":1}],
            "Prices":[{"GroupID":3,"Price":100000,"Details":[{"Value":"Trắng"}]},
                      {"GroupID":4,"Price":150000,"Details":[{"Value":"Đen"}]}]})");
};

// Worked clamps: maxInt - 1 plus 5 would pass the int64 limit, so the merged line holds maxInt; a
// line at maxInt plus a separate line of 7 leaves the total at maxInt rather than wrapping to a
// negative number.
TEST_F(Cart, MergesOnProductAndGroupOnlyAndSaturatesQuantities) {
    const std::vector<MergeCase> cases = {
        {"same key merges, first note kept", {{5, 3, 2, "giao sáng"}, {5, 3, 3, "giao chiều"}}, {{5, 3, 5, "giao sáng"}}, 5},
        {"other group is another line", {{5, 3, 1, {}}, {5, 4, 2, {}}}, {{5, 3, 1, {}}, {5, 4, 2, {}}}, 3},
        {"absent keys merge", {{{}, {}, 1, {}}, {{}, {}, 1, {}}}, {{{}, {}, 2, {}}}, 2},
        {"absent group is not group 3", {{5, 3, 1, {}}, {5, {}, 1, {}}}, {{5, 3, 1, {}}, {5, {}, 1, {}}}, 2},
        {"absent quantity stays absent, then counts from 0", {{5, 3, {}, {}}}, {{5, 3, {}, {}}}, 0},
        {"absent then 2", {{5, 3, {}, {}}, {5, 3, 2, {}}}, {{5, 3, 2, {}}}, 2},
        {"zero and negative merges", {{5, 3, 2, {}}, {5, 3, 0, {}}, {5, 3, -3, {}}}, {{5, 3, -1, {}}}, -1},
        {"merge saturates at the top", {{5, 3, maxInt - 1, {}}, {5, 3, 5, {}}}, {{5, 3, maxInt, {}}}, maxInt},
        {"merge saturates at the bottom", {{5, 3, minInt + 1, {}}, {5, 3, -5, {}}}, {{5, 3, minInt, {}}}, minInt},
        {"total saturates", {{5, 3, maxInt, {}}, {5, 4, 7, {}}}, {{5, 3, maxInt, {}}, {5, 4, 7, {}}}, maxInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cart is emptied before each case so that lines from an earlier case cannot merge
        // with this one.
        cart.removeCart();
        // The same shirt is passed for every add; only the key, the quantity and the note change
        // between adds.
        for (const auto& add : c.adds) cart.addNewCart(shirt, add.productID, add.groupID, add.quantity, add.note);
        auto lines = cart.getDataCart();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].ProductID, c.lines[i].productID) << i;
            EXPECT_EQ(lines[i].GroupID, c.lines[i].groupID) << i;
            EXPECT_EQ(lines[i].Quantity, c.lines[i].quantity) << i;
            EXPECT_EQ(lines[i].Note, c.lines[i].note) << i;
        }
        // In the absent-quantity case the line keeps no quantity, but the total is 0, so an absent
        // quantity counts as zero when summing.
        EXPECT_EQ(cart.totalQuantity(), c.totalQuantity);
    }
}

TEST_F(Cart, NewLineCopiesTheProductAndKeepsItsFirstPrices) {
    cart.addNewCart(shirt, 5, 4, 2, "gói quà");
    // The copy changes the price of the second combination (GroupID 4) to 1; adding it to the
    // existing 5/4 line must not replace the line's prices.
    ProductData repriced = shirt;
    (*repriced.Prices)[1].Price = 1;
    cart.addNewCart(repriced, 5, 4, 1, std::nullopt);

    auto line = cart.getDataCart().at(0);
    EXPECT_EQ(line.ID, 5);
    EXPECT_EQ(line.Name, "Áo thun");
    EXPECT_EQ(line.SKU, "AT-5");
    EXPECT_EQ(line.Prices, shirt.Prices);
    EXPECT_EQ(line.Note, "gói quà");  // the customer's, not the product's
    // Quantities 2 and 1 merge into 3, and the customer note from the first add is kept.
    EXPECT_EQ(line.Quantity, 3);
    // Three pieces at group 4's original price of 150000 come to 450000; with the repriced table
    // the total would be 3.
    EXPECT_EQ(cart.totalMoneyAllProduct(), 450000);
    EXPECT_EQ(cart.totalMoneyAllProductTypeString(), formatMoney(450000));

    // Without a product the line has no prices: it counts pieces but no money.
    cart.addNewCart(std::nullopt, 9, 1, 4, std::nullopt);
    // The product-less line for product 9 has no Prices, so the total quantity rises to 3 + 4 = 7
    // while the money total stays at 450000.
    EXPECT_FALSE(cart.getDataCart().at(1).Prices);
    EXPECT_EQ(cart.totalQuantity(), 7);
    EXPECT_EQ(cart.totalMoneyAllProduct(), 450000);
}

TEST_F(Cart, IndexesOutsideTheLinesChangeNothing) {
    // On an empty cart index 0 is already out of range, so both calls must change nothing.
    cart.deleteItemCart(0);
    cart.updateQuantity(0, 4);
    EXPECT_TRUE(cart.getDataCart().empty());
    EXPECT_EQ(cart.totalMoneyAllProduct(), 0);
    EXPECT_EQ(cart.totalMoneyAllProductTypeString(), "0đ");

    for (int64_t id : {1, 2, 3}) cart.addNewCart(shirt, id, 3, 1, std::nullopt);
    // -1 and 3 lie just outside the valid indexes 0 to 2, and the int64 extremes test the same
    // check at its limits.
    for (int64_t index : std::initializer_list<int64_t>{-1, 3, maxInt, minInt}) {
        cart.deleteItemCart(index);
        cart.updateQuantity(index, 9);
    }
    ASSERT_EQ(cart.getDataCart().size(), 3u);
    EXPECT_EQ(cart.totalQuantity(), 3);

    // A quantity of 0 keeps the line in the cart, and its total is formatted as "0đ".
    cart.updateQuantity(2, 0);
    EXPECT_EQ(cart.getDataCart().at(2).Quantity, 0);
    EXPECT_EQ(cart.getDataCart().at(2).totalPrice(), "0đ");
    // Deleting index 0 shifts the remaining lines down, so the line for product 2 becomes the
    // first.
    cart.deleteItemCart(0);
    auto lines = cart.getDataCart();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ProductID, 2);

    // getDataCart returns lines by value, so changing the copy leaves the cart's quantity at 1.
    lines[0].Quantity = 50;  // a copy: the cart is not changed through it
    EXPECT_EQ(cart.getDataCart().at(0).Quantity, 1);
}

TEST_F(Cart, VoucherOutlivesEmptyingTheLinesButNotTheCustomer) {
    Voucher voucher{.Code = "VRK10", .Amount = 10000};
    cart.addNewCart(shirt, 5, 3, 1, std::nullopt);
    const double total = cart.totalMoneyAllProduct();
    cart.setVoucher(voucher);
    // Setting a voucher does not reduce the money total; the voucher is only stored.
    EXPECT_EQ(cart.totalMoneyAllProduct(), total);  // the cart never applies it
    // removeCart clears the lines but keeps the voucher, while removeCustomerData below clears the
    // voucher but keeps the lines.
    cart.removeCart();
    EXPECT_EQ(cart.voucherData(), voucher);
    cart.setVoucher(std::nullopt);
    EXPECT_FALSE(cart.voucherData());

    cart.addNewCart(shirt, 5, 3, 1, std::nullopt);
    cart.setVoucher(voucher);
    cart.removeCustomerData();
    EXPECT_FALSE(cart.voucherData());
    EXPECT_EQ(cart.getDataCart().size(), 1u);  // the lines are not the customer's
}

}  // namespace
