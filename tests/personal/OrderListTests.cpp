/*
 * Drives the order list screen against the test server: each screen test signs in, injects the
 * answers to the order-list request and reads the cards and the tab strip back from the live
 * views. The status test checks OrderType's filtering on its own. The screen tests check that one
 * fetch feeds every tab, that each appearance fetches again, that an older answer arriving late is
 * dropped, and that a failure keeps the list shown. Cards are read after settle(), which runs the
 * loop dry, or from the current layout when a request is held and settling would wait on it.
 */
#include "PersonalFixture.hpp"

#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/HeaderOrderTypeView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderCell.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/TextMetrics.hpp"

#include <chrono>

namespace personal_test {
namespace {

using nlohmann::json;
using quelvo::MyOrderCell;
using quelvo::MyOrderViewController;
using quelvo::OrderType;
using Texts = std::vector<std::string>;

// The address of the test server's seeded order, which is what the list shows when no answer is
// injected.
const std::string seededAddress = "12 Phố Phúc Xá, Phường Phúc Xá, Quận Ba Đình, Thành phố Hà Nội";

// An order the test server answers instead of the customer's: its ShipAddress names it.
json order(const std::string& name, json status) {
    // The ward, district and province are absent, so the card's joined address reads as the name
    // followed by three empty parts, e.g. "P, , , ".
    return {{"Code", name}, {"ShipAddress", name}, {"Status", status},
            {"OrderDetails", {{{"ProductID", 501}, {"ProductName", "Áo thun"}, {"Price", 150.0}, {"Quantity", 1}}}}};
}

class OrderList : public PersonalFixture {
protected:
    // The fixture's push settles, so the first fetch has been answered by the time the list is
    // returned.
    std::shared_ptr<MyOrderViewController> open() {
        auto list = std::make_shared<MyOrderViewController>();
        push(list);
        return list;
    }
    // Hides the screen behind another and shows it again: it fetches on each appearance.
    void comeBackTo() {
        // Both moves are unanimated, so the list disappears and reappears within this call; the
        // fetch its reappearance starts is left for the caller to settle or wait on.
        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        navigation->popViewController(false);
    }
    std::vector<std::shared_ptr<MyOrderCell>> cards(MyOrderViewController& list) {
        // Settling first lets the rows queued by the last fetch or tab change be laid out before
        // they are read.
        settle();
        return cardsNow(list);
    }
    // The cards in view as the screen stands, without running the loop: settling would wait for a
    // request the server holds.
    std::vector<std::shared_ptr<MyOrderCell>> cardsNow(MyOrderViewController& list) {
        // Forces layout so the table creates cells for the rows now in view; only visible rows are
        // read, so a long list yields fewer cards than orders.
        window->layoutIfNeeded();
        std::vector<std::shared_ptr<MyOrderCell>> found;
        for (const auto& path : list.tableView()->indexPathsForVisibleRows())
            found.push_back(std::static_pointer_cast<MyOrderCell>(list.tableView()->cellForRow(path)));
        return found;
    }
    // The shipping address of each card, top to bottom.
    static Texts addresses(const std::vector<std::shared_ptr<MyOrderCell>>& cards) {
        Texts texts;
        // A label with no text counts as an empty string, keeping one entry per card.
        for (const auto& card : cards) texts.push_back(card->labelAddress()->text().value_or(""));
        return texts;
    }
    Texts addresses(MyOrderViewController& list) { return addresses(cards(list)); }
    void selectTab(MyOrderViewController& list, int index) {
        // Selecting through the driver runs the strip's own selection handling, as a tap would; a
        // failed selection stops the test.
        ASSERT_TRUE(ui::testing::selectItem(driver, list.headerOrderTypeView()->collectionView(), {index, 0}));
        settle();
    }
    // The tabs' captions with their widths, and which one is underlined.
    std::vector<std::tuple<std::string, double, bool>> tabs(MyOrderViewController& list) {
        auto& strip = *list.headerOrderTypeView()->collectionView();
        std::vector<std::tuple<std::string, double, bool>> shown;
        // The frame comes from the layout, which has attributes for every item, while a tab out of
        // view has no cell, so it reads as "?" and not underlined.
        for (int i = 0; i < 5; ++i) {
            auto frame = strip.layoutAttributesForItem({i, 0})->frame;
            auto cell = std::static_pointer_cast<quelvo::CategoryCell>(strip.cellForItem({i, 0}));
            bool underlined = cell && !cell->bottomLineView()->isHidden();
            shown.emplace_back(cell ? cell->labelTitle()->text().value_or("") : "?", frame.width(), underlined);
        }
        return shown;
    }
};

// Eight orders whose Code is their index, with statuses 1, 6, 2, 3, 4, 5, none and 3: status 1
// goes to processing (code 0), 6 to paid (1), 2 to transport (2), 3 to success (3 and 7, in input
// order) and 4 to canceled (4), while status 5 and a missing status land in no tab.
TEST(OrderStatus, EachTabKeepsTheOrdersOfItsCodeInServerOrder) {
    std::vector<quelvo::OrderData> orders;
    for (std::optional<int64_t> status : std::vector<std::optional<int64_t>>{1, 6, 2, 3, 4, 5, std::nullopt, 3}) {
        quelvo::OrderData order;
        order.Status = status;
        order.Code = std::to_string(orders.size());
        orders.push_back(order);
    }
    struct Case {
        OrderType type;
        const char* title;
        Texts codes;
        bool hidesRebuy;
    };
    const Case cases[] = {
        {OrderType::processing(orders), "Đang xử lý", {"0"}, true},
        {OrderType::paid(orders), "Đã thanh toán", {"1"}, false},
        {OrderType::beingTranspoter(orders), "Đang vận chuyển", {"2"}, false},
        {OrderType::successed(orders), "Thành công", {"3", "7"}, false},
        {OrderType::canceled(orders), "Đã hủy", {"4"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Texts codes;
        for (const auto& kept : c.type.orderDatas()) codes.push_back(*kept.Code);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(c.type.title(), c.title);
        // Only the processing tab hides re-buy.
        EXPECT_EQ(c.type.isHiddenRebuy(), c.hidesRebuy);
        // The same kind built with no orders keeps none, so a type filters only the list it is
        // given.
        EXPECT_TRUE((OrderType{c.type.kind, {}}.orderDatas().empty()));
    }
}

TEST_F(OrderList, TheTabsSplitOneFetchAndAChangeOfTabSendsNothing) {
    ASSERT_TRUE(signIn());
    // The same statuses as in the OrderType test, each order named by its address.
    serveOrders(json::array({order("P", 1), order("PAID", 6), order("T", 2), order("S", 3), order("C", 4),
                             order("FIVE", 5), order("NONE", nullptr), order("S2", 3)}));
    auto list = open();
    // The overlay shown during the fetch is gone once the fetch has answered.
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_TRUE(shows("Đơn hàng của tôi"));
    EXPECT_EQ(requestsTo("/order/gets"), 1);
    // The signed-in customer's ID goes in the query; the failure test below shows -1 when nobody
    // is signed in.
    EXPECT_EQ(lastRequest("/order/gets").target, "/order/gets?userID=101");

    // Each tab is as wide as its caption measured in the regular font; the first is underlined.
    const Texts names = {"Đang xử lý", "Đã thanh toán", "Đang vận chuyển", "Thành công", "Đã hủy"};
    auto shown = tabs(*list);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        // The expected width is the caption's bounding box within 200 points across in the
        // 14-point system font, so each tab fits within 200.
        const double width = ui::TextMetrics::shared().boundingRect(names[i], {200, 1000}, ui::Font::systemFont(14)).width();
        if (std::get<0>(shown[i]) != "?") {  // a tab out of view has no cell
            EXPECT_EQ(std::get<0>(shown[i]), names[i]);
        }
        EXPECT_EQ(std::get<1>(shown[i]), width);
        EXPECT_LE(width, 200);
    }
    EXPECT_TRUE(std::get<2>(shown[0]));
    EXPECT_FALSE(std::get<2>(shown[1]));
    // Only the processing order is on the first tab.
    EXPECT_EQ(addresses(*list), (Texts{"P, , , "}));

    const std::vector<std::pair<int, Texts>> cases = {{1, {"PAID, , , "}},
                                                      {2, {"T, , , "}},
                                                      {3, {"S, , , ", "S2, , , "}},
                                                      {4, {"C, , , "}},
                                                      {0, {"P, , , "}}};
    // Visits tabs 1 to 4 and then goes back to 0, each time checking the cards, the screen's
    // current type, each card's status caption and the underline.
    for (const auto& [tab, expected] : cases) {
        SCOPED_TRACE(names[tab]);
        selectTab(*list, tab);
        EXPECT_EQ(addresses(*list), expected);
        EXPECT_EQ(list->orderType().title(), names[tab]);
        for (const auto& card : cards(*list)) EXPECT_EQ(card->labelStatus()->text(), names[tab]) << "the tab's status";
        EXPECT_TRUE(std::get<2>(tabs(*list)[tab])) << "the underline moved";
    }
    // Five tab changes and still one request: the tabs filter the list fetched on appearance.
    EXPECT_EQ(requestsTo("/order/gets"), 1) << "the tabs filter the list fetched";
}

TEST_F(OrderList, TheStripsReloadGoesBackToItsFirstTab) {
    ASSERT_TRUE(signIn());
    auto list = open();
    selectTab(*list, 3);
    ASSERT_TRUE(std::get<2>(tabs(*list)[3]));
    // The underline stays on the chosen tab until the loop runs; only after settling is the first
    // tab underlined again.
    list->headerOrderTypeView()->reloadData();
    EXPECT_TRUE(std::get<2>(tabs(*list)[3])) << "on a later turn";
    settle();
    auto shown = tabs(*list);
    EXPECT_TRUE(std::get<2>(shown[0]));
    EXPECT_FALSE(std::get<2>(shown[3]));
}

TEST_F(OrderList, ACardShowsItsOrderAsItsTabSeesIt) {
    const json twoLines = {{{"ProductID", 501}, {"ProductName", "Áo thun"}, {"Price", 150.0}, {"Quantity", 2},
                            {"Thumbnail", "https://uat.quelvo.example/static/product-501.png"}},
                           {{"ProductID", 504}, {"ProductName", "Nón lá"}, {"Price", 45.0}, {"Quantity", 1}}};
    struct Case {
        const char* name;
        json order;
        OrderType type;
        std::string address, count, amount, date;
        bool reBuy, thumbnail;
    };
    // Totals: two lines give 150×2 + 45×1 = 345 and a count of 3; a 20 discount makes 325 with or
    // without a voucher; no lines and a 500 discount give -500; a first line of 10×1 before the
    // 150×2 line gives 310. The address joins its four parts with ", ", leaving missing parts
    // empty. Only the timestamp with fractional seconds becomes a date; without them the label
    // keeps just its prefix.
    const Case cases[] = {
        {"voucher",
         {{"ShipAddress", "5 Lê Lợi"}, {"WardName", "Phường Bến Nghé"}, {"DistrictName", "Quận 1"},
          {"ProvinceName", "TP.HCM"}, {"Discount", 20.0}, {"Voucher", {{"Code", "KELVARN50K"}}},
          {"OrderDetails", twoLines}, {"CreatedAt", "2024-03-05T14:07:09.120"}},
         OrderType::successed(), "5 Lê Lợi, Phường Bến Nghé, Quận 1, TP.HCM", "Tổng tiền (3 sản phẩm):", "325đ",
         "Ngày đặt: 14:07 05/03/2024", true, true},
        {"a discount without a voucher still comes off",
         {{"ProvinceName", "TP.HCM"}, {"Discount", 20.0}, {"OrderDetails", twoLines}, {"CreatedAt", "2024-03-05T14:07:09"}},
         OrderType::canceled(), ", , , TP.HCM", "Tổng tiền (3 sản phẩm):", "325đ", "Ngày đặt: ", true, true},
        {"no lines", {{"Discount", 500.0}}, OrderType::paid(), ", , , ", "Tổng tiền (0 sản phẩm):", "-500đ",
         "Ngày đặt: ", false, false},
        {"processing", {{"OrderDetails", twoLines}}, OrderType::processing(), ", , , ", "Tổng tiền (3 sản phẩm):",
         "345đ", "Ngày đặt: ", false, true},
        {"a first line without picture or product",
         {{"OrderDetails", {{{"Price", 10.0}, {"Quantity", 1}}, twoLines[0]}}}, OrderType::successed(), ", , , ",
         "Tổng tiền (3 sản phẩm):", "310đ", "Ngày đặt: ", true, false},
    };
    // The picture comes from the first line only: the last case's second line has a thumbnail, yet
    // the placeholder stays. Re-buy shows for success and canceled, and stays hidden for
    // processing and for the paid order without lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = std::make_shared<MyOrderCell>();
        auto decoded = foundation::JSONDecoder().decode<quelvo::OrderData>(c.order.dump());
        ASSERT_TRUE(decoded);
        cell->bindData(decoded.value(), c.type);
        // bindData fills the labels on a later turn, so the status is still empty right after it.
        EXPECT_FALSE(cell->labelStatus()->text()) << "on a later turn";
        settle();
        EXPECT_EQ(cell->labelAddress()->text(), c.address);
        EXPECT_EQ(cell->labelStatus()->text(), c.type.title());
        EXPECT_EQ(cell->labelTotal()->text(), c.count);
        EXPECT_EQ(cell->labelTotalMoney()->text(), c.amount);
        EXPECT_EQ(cell->labelCreateDate()->text(), c.date);
        EXPECT_EQ(cell->buttonReBuy()->isHidden(), !c.reBuy);
        EXPECT_EQ(driver.imageName(*cell->productImageView()) == "img_empty.png", !c.thumbnail);
        // The inner table has one row per order line, and none when OrderDetails is absent.
        const auto lines = decoded.value().OrderDetails.value_or(std::vector<quelvo::OrderDetail>{}).size();
        EXPECT_EQ(cell->tableView()->numberOfRows(0), static_cast<int>(lines));
        // Reuse puts the placeholder back, whatever picture was shown.
        cell->prepareForReuse();
        EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png");
    }
}

TEST_F(OrderList, AReusedCardWhoseOrderHasNoPictureKeepsThePlaceholder) {
    ASSERT_TRUE(signIn());
    const std::string picture = "https://uat.quelvo.example/static/product-501.png?reused-card";  // cached by no other test
    json pictured = order("P", 1);
    pictured["OrderDetails"][0]["Thumbnail"] = picture;
    serveOrders(json::array({pictured, order("PAID", 6)}));
    // The processing order's picture is held on its way until the paid tab has taken over its card.
    devserver::Fault held;
    // Holding stalls the picture's answer until releaseHeld below.
    held.held = true;
    held.times = 1;
    server().injectFault("/static/product-501.png", held);

    // Pushed without the fixture's settle, which would wait for the held picture.
    auto list = std::make_shared<MyOrderViewController>();
    navigation->pushViewController(list, false);
    // The first card as laid out, without waiting for the pictures on their way.
    auto firstCard = [&] {
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<MyOrderCell>(list->tableView()->cellForRow({0, 0}));
    };
    // Builds a condition for waitFor; the address is captured by value so the returned closure
    // outlives the argument.
    auto showsOrder = [&](std::string address) {
        return [&, address] {
            auto card = firstCard();
            return card && card->labelAddress()->text() == address;
        };
    };
    ASSERT_TRUE(waitFor(showsOrder("P, , , ")));
    auto card = firstCard();
    // Not yet cached, so the picture's completion still lies ahead when the card is reused.
    ASSERT_FALSE(quelvo::imageCacheQuelvo().object(picture)) << "the picture is still on its way";
    // The paid order has no thumbnail, so its card must end on the placeholder.
    ASSERT_TRUE(ui::testing::selectItem(driver, list->headerOrderTypeView()->collectionView(), {1, 0}));
    ASSERT_TRUE(waitFor(showsOrder("PAID, , , ")));
    // The first row's cell is the same object, so the late picture would land on a card now bound
    // to the paid order.
    EXPECT_EQ(firstCard(), card) << "the same card, reused";

    server().releaseHeld();
    // The cache entry shows the held answer has completed; settle then runs whatever its
    // completion queued before the image is read.
    ASSERT_TRUE(waitFor([&] { return quelvo::imageCacheQuelvo().object(picture) != nullptr; })) << "the picture arrived";
    settle();
    EXPECT_EQ(driver.imageName(*card->productImageView()), "img_empty.png") << "not the earlier order's picture";
}

TEST_F(OrderList, EachOrderLineGrowsItsCard) {
    ASSERT_TRUE(signIn());
    // ONE has one line, THREE has three lines borrowed from order() and NONE has no OrderDetails;
    // all have status 3, so all show on the success tab.
    serveOrders(json::array({order("ONE", 3),
                             json{{"Code", "THREE"}, {"Status", 3}, {"OrderDetails", json::array({order("a", 1)["OrderDetails"][0], order("b", 1)["OrderDetails"][0], order("c", 1)["OrderDetails"][0]})}},
                             json{{"Code", "NONE"}, {"Status", 3}}}));
    auto list = open();
    selectTab(*list, 3);
    auto shown = cards(*list);
    ASSERT_EQ(shown.size(), 3u);
    // Each inner row is heightRatio(50) high; a card without lines still keeps one row's height,
    // and a card grows by its extra rows: THREE is 3 − 1 = 2 rows taller than ONE.
    const double line = quelvo::heightRatio(50);
    EXPECT_EQ(shown[0]->tableView()->frame().height(), line);
    EXPECT_EQ(shown[1]->tableView()->frame().height(), 3 * line);
    EXPECT_EQ(shown[2]->tableView()->frame().height(), line) << "one line high without lines";
    EXPECT_EQ(shown[1]->frame().height() - shown[0]->frame().height(), 2 * line);
    // Cards sit flush, the second starting where the first ends.
    EXPECT_EQ(shown[1]->frame().minY(), shown[0]->frame().maxY());
    // Scrolling is off, so every line shows within the card.
    EXPECT_FALSE(shown[1]->tableView()->isScrollEnabled());
}

TEST_F(OrderList, ARowOpensItsOrderUnderItsTabAndReBuyOpensTheFirstProduct) {
    ASSERT_TRUE(signIn());
    auto list = open();
    // With no injection the seeded order shows, and on the first tab it has no re-buy.
    EXPECT_EQ(addresses(*list), (Texts{seededAddress}));
    EXPECT_TRUE(cards(*list)[0]->buttonReBuy()->isHidden()) << "nothing to buy again while processing";
    selectTab(*list, 3);
    auto card = cards(*list).at(0);
    ASSERT_FALSE(card->buttonReBuy()->isHidden());
    // Taps the button inside the common button view; the product screen is pushed only on a later
    // turn.
    ASSERT_NE(driver.tap(std::shared_ptr<ui::View>(card->buttonReBuy()->button())), nullptr);
    EXPECT_EQ(navigation->topViewController(), list) << "on a later turn";
    settle();
    auto product = top<quelvo::HomeDetailViewController>();
    ASSERT_TRUE(product);
    // Re-buy opens the first line's product.
    EXPECT_EQ(product->productID(), 501);
    navigation->popViewController(false);
    settle();

    // Selecting the row on the success tab opens the detail with that tab's status.
    ASSERT_TRUE(ui::testing::selectRow(driver, list->tableView(), {0, 0}));
    auto detail = top<quelvo::MyOrderDetailViewController>();
    ASSERT_TRUE(detail);
    settle();
    EXPECT_EQ(detail->labelStatusTitle()->text(), "Thành công");
    EXPECT_EQ(detail->labelCode()->text(), "Mã đơn hàng KV00005003");
}

TEST_F(OrderList, AnAnswerOlderThanTheListShownIsDropped) {
    ASSERT_TRUE(signIn());
    devserver::Fault slow;
    // The held answer carries an OLD order; the later fetch gets the seeded list, as the wait
    // below shows.
    slow.body = json::array({order("OLD", 1)}).dump();
    slow.held = true;
    slow.times = 1;
    server().injectFault("/order/gets", slow);
    auto list = std::make_shared<MyOrderViewController>();
    navigation->pushViewController(list, false);
    // Requests on separate connections reach the server in any order: the held one must be there first.
    ASSERT_TRUE(waitFor([&] { return requestsTo("/order/gets") == 1; }));
    // A second appearance sends a second fetch while the first is still held.
    comeBackTo();
    // The second is sent before the first, slow one answers.
    ASSERT_TRUE(waitFor([&] { return requestsTo("/order/gets") == 2; }));

    // cardsNow, not cards: settling would wait on the held request.
    ASSERT_TRUE(waitFor([&] { return addresses(cardsNow(*list)) == Texts{seededAddress}; }));
    EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "the first answer hides the overlay";
    // The first answer is released after the second has been applied, and the list keeps the newer
    // one.
    server().releaseHeld();
    settle();
    EXPECT_EQ(addresses(*list), (Texts{seededAddress})) << "the slow, older answer came last";
    // The OLD body reached the console, so the answer arrived and was dropped, not lost.
    EXPECT_NE(console.text().find("OLD"), std::string::npos) << "and was received";
}

TEST_F(OrderList, AFailedFetchKeepsTheListShownAndSaysSo) {
    ASSERT_TRUE(signIn());
    auto list = open();
    ASSERT_EQ(addresses(*list), (Texts{seededAddress}));
    devserver::Fault refused;
    refused.status = 500;
    server().injectFault("/order/gets", refused);
    comeBackTo();
    EXPECT_TRUE(acknowledge("Đã có lỗi xảy ra. Quý khách vui lòng thử lại"));
    // The failed fetch leaves the cards shown before it in place.
    EXPECT_EQ(addresses(*list), (Texts{seededAddress}));

    // Nobody signed in: the request names no customer, and the refusal is said the same way.
    quelvo::UserService::shared().removeDataUserService();
    // With the injected 500 cleared, the refusal below comes from the request naming no customer.
    server().clearFaults();
    comeBackTo();
    EXPECT_TRUE(acknowledge("Đã có lỗi xảy ra. Quý khách vui lòng thử lại"));
    EXPECT_EQ(lastRequest("/order/gets").target, "/order/gets?userID=-1");
}

}  // namespace
}  // namespace personal_test
