/*
 * Tests how the shop's records are read from and written to JSON, and what a few of their helpers
 * compute. Reads go through shoptest::decoded and decodes, which convert snake-case keys before
 * matching. Writes go through convertObjectToDictionary and are compared as parsed JSON. Most
 * tests are tables whose rows carry a label streamed into the failure message, so one loop checks
 * every row and names any row that fails.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/Models/Address/AddressParam.hpp"
#include "Quelvo/Models/Area/AreaProvinceData.hpp"
#include "Quelvo/Models/Area/WardDistrictData.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/Models/Product/ProductCategory.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "tests/shop/ShopTestSupport.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::decoded;
using shoptest::decodes;

// One decoding row holds a label, a decoder for a list of one record type, the body and whether it
// must decode. The decoder is wrapped in std::function so that rows for different record types
// share one vector.
struct DecodeCase {
    const char* what;
    std::function<bool(const std::string&)> decodes;
    std::string body;
    bool ok;
};

// Decodes the body as a whole std::vector<T>, so the lambda returns false when any single element
// fails.
template <typename T>
std::function<bool(const std::string&)> listOf() {
    return [](const std::string& body) { return decodes<std::vector<T>>(body); };
}

// A wrong JSON type anywhere fails the whole list. That covers text for a number, a fraction for
// an integer, 1 for a Boolean, a null element or nested null, and 9223372036854775808, which is
// 2^63 and one past the largest int64. Unknown keys and an empty object still decode, and so does
// an empty array.
TEST(ShopRecords, OneBadValueFailsTheWholeList) {
    const std::vector<DecodeCase> cases = {
        {"products, unknown keys ignored", listOf<ProductData>(), R"([{"ID":1,"Extra":{"x":[1]}},{}])", true},
        {"product price as text", listOf<ProductData>(), R"([{"ID":1},{"ID":2,"Price":"100"}])", false},
        {"nested GroupID not whole", listOf<ProductData>(), R"([{"Prices":[{"GroupID":1.5}]}])", false},
        {"nested null detail", listOf<ProductData>(), R"([{"Prices":[{"Details":[null]}]}])", false},
        {"Boolean as number", listOf<ProductData>(), R"([{"IsLove":1}])", false},
        {"null element", listOf<ProductData>(), R"([{"ID":1},null])", false},
        {"integer beyond 64 bits", listOf<ProductData>(), R"([{"ID":9223372036854775808}])", false},
        {"empty list", listOf<ProductData>(), "[]", true},
        {"object where a list is expected", listOf<ProductData>(), R"({"ID":1})", false},
        {"voucher count as text", listOf<Voucher>(), R"([{"Code":"A"},{"Available":"3"}])", false},
        {"order status as text", listOf<OrderData>(), R"([{"Status":5},{"Status":"1"}])", false},
        {"order code as number", listOf<OrderData>(), R"([{"Code":12}])", false},
        {"address default as number", listOf<AddressData>(), R"([{"IsDefault":true},{"IsDefault":1}])", false},
        {"store latitude as text", listOf<StoreData>(), R"([{"Lat":"21.0"}])", false},
        {"banner position as Boolean", listOf<BannerData>(), R"([{"PositionID":true}])", false},
        {"province name as number", listOf<AreaProvinceData>(), R"([{"Name":1}])", false},
        {"category flag as text", listOf<ProductCategory>(), R"([{"isSelected":"true"}])", false},
        {"ward as list", listOf<WardDistrictData>(), R"([[]])", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.body), c.ok) << c.what;
}

// Keys are matched case for case after the snake-case step: "KM" leaves km unset. For AddressData
// only the capitalised IsDefault and Address are read, so the lower-case duplicates in the same
// body are ignored, and a lower-case key alone leaves the field absent.
TEST(ShopRecords, KeysMatchExactly) {
    auto store = decoded<StoreData>(R"({"ID":1,"KM":5,"Lat":21.02})");
    EXPECT_FALSE(store.km);
    EXPECT_EQ(decoded<StoreData>(R"({"km":1200.5})").km, 1200.5);
    EXPECT_FALSE(decoded<ProductCategory>(R"({"IsSelected":true})").isSelected);
    EXPECT_EQ(decoded<ProductCategory>(R"({"isSelected":true})").isSelected, true);
    auto address = decoded<AddressData>(R"({"isDefault":true,"address":"x","Address":"12 Lê Lợi","IsDefault":true})");
    EXPECT_EQ(address.IsDefault, true);
    EXPECT_EQ(address.Address, "12 Lê Lợi");
    EXPECT_FALSE(decoded<AddressData>(R"({"isDefault":true})").IsDefault);
    // Server keys in snake case are converted first and so never reach a capitalised key.
    EXPECT_FALSE(decoded<ProductData>(R"({"Option_Groups":[]})").OptionGroups);

    // A misspelt nested key such as VatInfor is not an error: the record still decodes, with Code
    // read and VATInfor left empty.
    auto order = decoded<OrderData>(R"({"Code":"KV1","VATInfor":{"TaxCode":"0101"},"Status":5})");
    EXPECT_EQ(order.VATInfor->TaxCode, "0101");
    EXPECT_EQ(order.Status, 5);
    auto misnamed = decoded<OrderData>(R"({"Code":"KV1","VatInfor":{"TaxCode":"0101"}})");
    EXPECT_FALSE(misnamed.VATInfor);
    EXPECT_EQ(misnamed.Code, "KV1");

    // Equality with a record built from Message alone shows that every other field stays absent.
    auto result = decoded<OrderResponse>(R"({"Message":"Lỗi tồn kho"})");
    EXPECT_EQ(result, OrderResponse{.Message = "Lỗi tồn kho"});
    // An empty OrderDetails array decodes to an engaged empty vector and is written back as [], so
    // an empty list and a missing one stay distinct.
    auto empty = decoded<OrderResponse>(R"({"OrderDetails":[]})");
    ASSERT_TRUE(empty.OrderDetails);
    EXPECT_EQ(convertObjectToDictionary(empty), json::parse(R"({"OrderDetails":[]})"));
}

// Writing emits only engaged optionals, and an engaged false or 0 is still written:
// ProductCategory{.ID = 2, .isSelected = false} gives both keys, while {.ID = 2} gives ID alone.
// Parsed json objects compare without regard to key order.
TEST(ShopRecords, WritesExactlyTheFieldsThatAreSet) {
    struct Case {
        const char* what;
        json written;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"empty order", convertObjectToDictionary(OrderData{}), "{}"},
        {"new order",
         convertObjectToDictionary(OrderData{.UserID = 101,
                                             .ShipName = "Nguyễn Văn An",
                                             .PaymentMethod = 1,
                                             .OrderDetails = std::vector<OrderDetail>{{.ProductID = 5, .Quantity = 2}},
                                             .IsVAT = false}),
         R"({"UserID":101,"ShipName":"Nguyễn Văn An","PaymentMethod":1,"IsVAT":false,
             "OrderDetails":[{"ProductID":5,"Quantity":2}]})"},
        {"empty result", convertObjectToDictionary(OrderResponse{}), "{}"},
        {"voucher code and use", convertObjectToDictionary(Voucher{.Code = "VRK10", .UseType = 2}),
         R"({"Code":"VRK10","UseType":2})"},
        {"empty voucher", convertObjectToDictionary(decoded<Voucher>("{}")), "{}"},
        {"address default 1", convertObjectToDictionary(AddressParam{.UserID = 101, .IsDefault = 1}),
         R"({"UserID":101,"IsDefault":1})"},
        {"address without default", convertObjectToDictionary(AddressParam{.Address = "1 Lê Lợi"}),
         R"({"Address":"1 Lê Lợi"})"},
        {"empty address", convertObjectToDictionary(AddressParam{}), "{}"},
        {"category unselected", convertObjectToDictionary(ProductCategory{.ID = 2, .isSelected = false}),
         R"({"ID":2,"isSelected":false})"},
        {"category without flag", convertObjectToDictionary(ProductCategory{.ID = 2}), R"({"ID":2})"},
        {"empty store", convertObjectToDictionary(StoreData{}), "{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, json::parse(c.expected)) << c.what;
}

// Totals come from OrderDetails alone, and an absent quantity or price counts as 0. For the lines
// (2, 120), (none, 99) and (3, none), the quantity is 2 + 0 + 3 = 5 and the money is 2 × 120 =
// 240. The sums saturate: max + 1 stays max, and min + (−1) stays min.
TEST(ShopRecords, OrderTotalsCountTheLinesOnly) {
    constexpr int64_t maxInt = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* what;
        std::optional<std::vector<OrderDetail>> lines;
        int64_t quantity;
        double money;
    };
    const std::vector<Case> cases = {
        {"no lines key", std::nullopt, 0, 0},
        {"empty lines", std::vector<OrderDetail>{}, 0, 0},
        {"absent quantity or price counts 0",
         std::vector<OrderDetail>{{.Quantity = 2, .Price = 120}, {.Price = 99}, {.Quantity = 3}}, 5, 240},
        {"quantity saturates", std::vector<OrderDetail>{{.Quantity = maxInt, .Price = 0}, {.Quantity = 1}}, maxInt, 0},
        {"negative quantities saturate",
         std::vector<OrderDetail>{{.Quantity = std::numeric_limits<int64_t>::min()}, {.Quantity = -1}},
         std::numeric_limits<int64_t>::min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order's own Price and Discount are nonzero, yet they never reach the expected
        // totals.
        OrderData order{.Price = 10, .Discount = 50, .OrderDetails = c.lines};
        EXPECT_EQ(order.totalQuantity(), c.quantity);
        EXPECT_EQ(order.totalPriceDouble(), c.money);
        // totalPrice is the formatMoney text of the same double total.
        EXPECT_EQ(order.totalPrice(), formatMoney(c.money));
    }
    EXPECT_EQ(OrderData{}.totalPrice(), "0đ");
}

// Raw value 1 maps to amount and 2 to precent. Values 0 and 3 map to nothing rather than to a
// default case.
TEST(ShopRecords, VoucherUseTypeRawValues) {
    EXPECT_EQ(fromRawValue<VoucherUseType>(int64_t{1}), VoucherUseType::amount);
    EXPECT_EQ(fromRawValue<VoucherUseType>(int64_t{2}), VoucherUseType::precent);
    EXPECT_EQ(fromRawValue<VoucherUseType>(int64_t{0}), std::nullopt);
    EXPECT_EQ(fromRawValue<VoucherUseType>(int64_t{3}), std::nullopt);
    EXPECT_EQ(rawValue(VoucherUseType::precent), 2);
}

// getName joins Prefix, one space and Name, reading an absent part as empty text, so the space is
// always there. With no prefix the result is " Ba Đình", and with neither part it is a single
// space.
TEST(ShopRecords, AreaNameIsPrefixBlankName) {
    EXPECT_EQ(decoded<WardDistrictData>(R"({"ID":1,"Name":"Ba Đình"})").getName(), " Ba Đình");
    EXPECT_EQ((WardDistrictData{.Name = "Phúc Xá", .Prefix = "Phường"}).getName(), "Phường Phúc Xá");
    EXPECT_EQ((WardDistrictData{.Prefix = "Quận"}).getName(), "Quận ");
    EXPECT_EQ(WardDistrictData{}.getName(), " ");
}

}  // namespace
