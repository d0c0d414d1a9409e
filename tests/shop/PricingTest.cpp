/*
 * Checks how a product turns a chosen option text into a price combination (its GroupID) and a
 * price, and that a cart line built with that GroupID charges the same amount. The first test runs
 * a table through getGroupID, price(text) and price(), then adds each product to the shared cart
 * with quantity 3 and compares the line's prices. The second test builds CartData directly from a
 * product's OptionGroups and Prices and checks the numeric and formatted price accessors and
 * groupName. Products are decoded from JSON fragments wrapped in braces.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Models/Product/CartData.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "tests/shop/ShopTestSupport.hpp"

namespace {

using namespace quelvo;
using shoptest::decoded;

// One option group with two combinations, at 100 and 200.
const std::string colours = R"("OptionGroups":[{"ID":1,"GroupName":"Màu sắc"}],
    "Prices":[{"GroupID":11,"Price":100,"Details":[{"Value":"Đỏ"}]},
              {"GroupID":12,"Price":200,"Details":[{"Value":"Vàng"}]}])";
// Carries no OptionGroups key, so each case either prepends an option group or leaves the groups
// absent.
const std::string sizes = R"("Prices":[{"GroupID":7,"Price":100000,"Details":[{"Value":"S"}]},
                                      {"GroupID":9,"Price":120000,"Details":[{"Value":"M"}]}])";

// priceWith is the expected price for the chosen text and priceFirst the expected price() with no
// argument.
struct PricingCase {
    const char* what;
    std::string product;  // the inside of the product object
    std::string chosen;
    std::optional<int64_t> groupID;
    double priceWith;
    double priceFirst;
};

TEST(Pricing, ChosenOptionGivesCombinationAndPriceThatTheCartLineAgreesWith) {
    // Decomposed and composed accents match, but letter case does not; without option groups, any
    // text, even one no combination holds, gives the first combination, GroupID 7 at 100000; a
    // match with no GroupID gives nullopt and is priced by the first combination without one, 20.
    const std::vector<PricingCase> cases = {
        {"matching option", colours, "Vàng", 12, 200, 100},
        {"decomposed text matches composed value", colours, "Va\u0300ng", 12, 200, 100},
        {"decomposed value matches composed text",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":3,"Price":5,"Details":[{"Value":"Đo\u0309"}]}])", "Đỏ", 3, 5, 5},
        {"letter case counts", colours, "vàng", std::nullopt, 0, 100},
        {"text that no combination holds", colours, "Xanh", std::nullopt, 0, 100},
        {"OptionValue is not compared",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":1,"Price":9,"Details":[{"OptionValue":"Xanh","Value":"Đỏ"}]}])",
         "Xanh", std::nullopt, 0, 9},
        {"empty groups take the first combination", R"("OptionGroups":[],)" + sizes, "M", 7, 100000, 100000},
        {"empty groups, nothing chosen", R"("OptionGroups":[],)" + sizes, "", 7, 100000, 100000},
        {"absent groups are priced as empty ones", sizes, "M", 7, 100000, 100000},
        {"absent groups, text nobody holds", sizes, "XL", 7, 100000, 100000},
        {"empty groups and no combinations", R"("OptionGroups":[],"Prices":[])", "M", std::nullopt, 0, 0},
        {"no price table", R"("OptionGroups":[{"ID":1}])", "Đỏ", std::nullopt, 0, 0},
        {"earlier combination wins",
         R"("OptionGroups":[{},{}],"Prices":[{"GroupID":1,"Price":10,"Details":[{"Value":"Đen"},{"Value":"128GB"}]},
            {"GroupID":2,"Price":20,"Details":[{"Value":"Đen"},{"Value":"256GB"}]}])",
         "Đen", 1, 10, 10},
        {"second option text",
         R"("OptionGroups":[{},{}],"Prices":[{"GroupID":1,"Price":10,"Details":[{"Value":"Đen"},{"Value":"128GB"}]},
            {"GroupID":2,"Price":20,"Details":[{"Value":"Đen"},{"Value":"256GB"}]}])",
         "256GB", 2, 20, 10},
        {"shared GroupID takes the earlier price",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":5,"Price":100,"Details":[{"Value":"S"}]},
            {"GroupID":5,"Price":150,"Details":[{"Value":"M"}]}])",
         "M", 5, 100, 100},
        {"match without GroupID prices by the first combination without one",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":1,"Price":10,"Details":[{"Value":"A"}]},
            {"Price":20,"Details":[{"Value":"B"}]},{"Price":30,"Details":[{"Value":"C"}]}])",
         "C", std::nullopt, 20, 10},
        {"empty text matches an empty Value only",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":1,"Price":10,"Details":[{}]},
            {"GroupID":2,"Price":20,"Details":[{"Value":""}]}])",
         "", 2, 20, 10},
        {"matching combination without a price",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":1,"Details":[{"Value":"A"}]}])", "A", 1, 0, 0},
    };
    auto& cart = CartManager::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fragment is the inside of an object, so braces are added before decoding.
        auto product = decoded<ProductData>("{" + c.product + "}");
        EXPECT_EQ(product.getGroupID(c.chosen), c.groupID);
        EXPECT_EQ(product.price(c.chosen), c.priceWith);
        EXPECT_EQ(product.price(), c.priceFirst);

        // What the product screen shows is what the cart line charges.
        cart.removeCart();
        // The line gets whatever GroupID getGroupID returned, including nullopt, so the screen's
        // lookup and the line's pricing are checked against each other.
        cart.addNewCart(product, 1, product.getGroupID(c.chosen), 3, std::nullopt);
        auto line = cart.getDataCart().at(0);
        EXPECT_EQ(line.priceDouble(), c.priceWith);
        // For example, "Vàng" gives 3 × 200 = 600, and an unmatched text gives 3 × 0 = 0.
        EXPECT_EQ(line.totalPriceDouble(), 3 * c.priceWith);
    }
    // The shared cart is left empty once the table is done.
    cart.removeCart();
}

// A cart line's GroupID and quantity, with the unit price and option label the line should report.
struct LineCase {
    const char* what;
    std::string product;
    std::optional<int64_t> groupID;
    std::optional<int64_t> quantity;
    double unitPrice;
    std::string groupName;
};

TEST(Pricing, CartLinePricesItselfFromItsOwnTable) {
    // With options, GroupID 9 selects M at 120000; without options the price is the first
    // combination's 100000, yet groupName still looks up GroupID 9 and gives "M"; GroupID 4
    // matches nothing, so the price is 0 and the label "".
    const std::vector<LineCase> cases = {
        {"options: the combination by GroupID", R"("OptionGroups":[{}],)" + sizes, 9, 3, 120000, "M"},
        {"no options: the first combination, label by GroupID", R"("OptionGroups":[],)" + sizes, 9, 3, 100000, "M"},
        {"absent groups priced as no options", sizes, 9, 3, 100000, "M"},
        {"absent GroupID matches a combination without one",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":1,"Price":5,"Details":[{"Value":"A"}]},
            {"Price":8,"Details":[{"Value":"B"}]}])",
         std::nullopt, 2, 8, "B"},
        {"no combination matches", R"("OptionGroups":[{}],)" + sizes, 4, 3, 0, ""},
        {"matching combination without price or details",
         R"("OptionGroups":[{}],"Prices":[{"GroupID":4,"Details":[]}])", 4, 3, 0, ""},
        {"absent quantity counts as none", R"("OptionGroups":[{}],)" + sizes, 7, std::nullopt, 100000, "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto product = decoded<ProductData>("{" + c.product + "}");
        // The line is built directly rather than through the cart, so only its own table is used
        // for pricing.
        CartData line{.OptionGroups = product.OptionGroups, .Prices = product.Prices, .GroupID = c.groupID,
                      .Quantity = c.quantity};
        // The total is unit price times quantity, with an absent quantity as 0; for example 120000
        // × 3 = 360000, and an absent quantity gives 0.
        const double total = c.unitPrice * static_cast<double>(c.quantity.value_or(0));
        EXPECT_EQ(line.priceDouble(), c.unitPrice);
        EXPECT_EQ(line.price(), formatMoney(c.unitPrice));
        EXPECT_EQ(line.totalPriceDouble(), total);
        EXPECT_EQ(line.totalPrice(), formatMoney(total));
        // totalPrice(n) prices n pieces regardless of the line's own Quantity, and n = 0 is
        // formatted as "0đ".
        EXPECT_EQ(line.totalPrice(3), formatMoney(3 * c.unitPrice));
        EXPECT_EQ(line.totalPrice(0), "0đ");
        EXPECT_EQ(line.groupName(), c.groupName);
    }

    // A line with no Prices at all prices everything at zero and has an empty label.
    CartData withoutPrices{.OptionGroups = std::vector<OptionGroups>{}, .GroupID = 1, .Quantity = 2};
    EXPECT_EQ(withoutPrices.priceDouble(), 0);
    EXPECT_EQ(withoutPrices.price(), "0đ");
    EXPECT_EQ(withoutPrices.totalPrice(), "0đ");
    EXPECT_EQ(withoutPrices.totalPrice(4), "0đ");
    EXPECT_EQ(withoutPrices.groupName(), "");
}

}  // namespace
