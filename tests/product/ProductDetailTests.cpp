/*
 * Drives the product detail screen through the fixture's window and test server, checking what it
 * shows, what it adds to the cart and how it handles failures and release. Each test opens the
 * detail with `openProduct` or a direct push, then calls `settle()` so the detail request and
 * image load finish before it checks anything. The cart is the shared `CartManager`, so tests that
 * add in a loop call `removeCart()` between rounds. Tests that inject server faults clear them at
 * the end of each round, so the next round gets the seeded answer again.
 */
#include "ProductFixture.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailPresenter.hpp"
#include "Quelvo/ViewControllers/Home/SelectOptionGroupViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/OrderNoteView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/TextField.hpp"

#include <gtest/gtest.h>

namespace product_test {
namespace {

using quelvo::HomeDetailViewController;

// Adds screen-reading helpers to `ProductFixture`; the tests use them with the fixture's `driver`,
// `settle()` and `top<>()`.
class ProductDetail : public ProductFixture {
protected:
    // A label with no text reads as "", so a check for an empty title also passes when the text is
    // unset.
    std::string text(const std::shared_ptr<ui::Label>& label) { return label->text().value_or(""); }
    // The chip texts of the option row, in order.
    std::vector<std::string> chips(HomeDetailViewController& screen) {
        std::vector<std::string> texts;
        auto& collection = *screen.productTypeView()->collectionView();
        for (int item = 0; item < collection.numberOfItems(0); ++item) {
            auto cell = std::dynamic_pointer_cast<quelvo::ProductTypeCell>(collection.cellForItem(ui::IndexPath(item, 0)));
            texts.push_back(cell ? cell->labelType()->text().value_or("") : "<none>");
        }
        return texts;
    }
    // Chooses a value on the picker the chip opens, then comes back with the back arrow.
    void choose(const std::string& chip, const std::string& value) {
        // `ASSERT_*` inside a void helper only leaves the helper, so a failed tap here stops
        // `choose` but not the calling test.
        ASSERT_NE(driver.tap(chip), nullptr) << chip;
        settle();
        auto picker = top<quelvo::SelectOptionGroupViewController>();
        ASSERT_TRUE(picker);
        ASSERT_NE(driver.tap(value), nullptr) << value;
        settle();
        // Picking a value must not close the picker by itself; the test has to leave through the
        // picker's own left bar button.
        EXPECT_EQ(top<quelvo::SelectOptionGroupViewController>(), picker) << "the picker stays until the back arrow";
        ASSERT_NE(driver.tap(picker->firstNavItem()->leftBarButtonItem()), nullptr);
        settle();
    }
    std::shared_ptr<ui::TextField> quantityField(HomeDetailViewController& screen) {
        return screen.amountCountingView()->amountTextField();
    }
    void tapAddToCart() { ASSERT_NE(driver.tap("Thêm vào giỏ"), nullptr); }
    // Expects exactly one cart line; with none it returns a default `CartData`, so the caller's
    // field checks still run and fail instead of reading past the end.
    quelvo::CartData onlyLine() {
        auto lines = quelvo::CartManager::shared().getDataCart();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? quelvo::CartData{} : lines.front();
    }
};

// Before `settle()` the request is in flight: the HUD shows, the add button is disabled, and the
// title is empty even though a listed record with a name was passed in. Only the server's record
// fills the screen afterwards.
TEST_F(ProductDetail, ShowsOnlyWhatTheServerAnswersWithTheFirstOptionChosen) {
    quelvo::ProductData listed;
    listed.ID = 506;
    listed.Name = "Tên trong danh sách";
    auto screen = std::make_shared<HomeDetailViewController>(506, listed);
    navigation->pushViewController(screen, true);
    EXPECT_TRUE(ui::ProgressHUD::isVisible()) << "loading";
    EXPECT_FALSE(screen->addToCartButton()->button()->isEnabled()) << "nothing to add before the product";
    EXPECT_EQ(text(screen->labelTitle()), "");
    settle();

    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    // The first logged request is the detail call, and the last is the thumbnail fetch it
    // triggers, so the picture loads after the record arrives.
    EXPECT_EQ(server().requestLog().front().target, "/product/detail?id=506");
    EXPECT_EQ(text(screen->labelTitle()), "Áo khoác gió nữ Kelvarn chống nắng");
    EXPECT_EQ(text(screen->labelPrice()), "389.000đ");
    EXPECT_EQ(text(screen->labelTotalMoney()), "389.000đ");
    EXPECT_EQ(chips(*screen), (std::vector<std::string>{"Be", "S"}));
    EXPECT_TRUE(screen->addToCartButton()->button()->isEnabled());
    EXPECT_EQ(server().requestLog().back().target, "/static/product-506.png");
    EXPECT_TRUE(screen->productImage()->image());
    EXPECT_NE(driver.imageName(*screen->productImage()), "img_empty") << "the picture arrived";
    EXPECT_NE(driver.findByText("(Mô tả)"), nullptr);

    // The description is read as HTML once: its entities are characters, escaped markup is text.
    std::string description = text(screen->labelDes());
    // Each fragment must appear in the description's plain text: entities become characters, and
    // the escaped `<b>` stays as literal text.
    for (const char* shown : {"Áo khoác gió nữ Kelvarn – nhẹ & thoáng", "• Mũ trùm có dây rút & lưỡi trai tháo rời",
                              "40°C", "\"không ủi trực tiếp lên lớp chống nắng\"", "Mã in trên tem: <b>KV-TT-506</b>"})
        EXPECT_NE(description.find(shown), std::string::npos) << shown << " in " << description;
    auto attributed = screen->labelDes()->attributedText();
    ASSERT_TRUE(attributed);
    // Finds the attribute run that covers the index of the code and checks that it is not bold, so
    // the escaped tag was not applied as markup.
    const size_t code = attributed->string().find("KV-TT-506");
    for (const auto& run : attributed->runs()) {
        if (run.location <= code && code < run.location + run.length) {
            EXPECT_NE(run.attributes.font->weight, foundation::FontWeight::bold) << "escaped markup is not markup";
        }
    }
}

// Choosing L changes the price from 389.000đ to 419.000đ. Total = price × quantity: 2 pluses give
// 419.000 × 3 = 1.257.000đ, one minus gives × 2 = 838.000đ, and typing 5 gives 2.095.000đ.
TEST_F(ProductDetail, PriceAndTotalFollowTheOptionAndTheQuantityAndAreWhatIsAdded) {
    auto screen = openProduct(506);
    choose("S", "L");
    EXPECT_EQ(chips(*screen), (std::vector<std::string>{"Be", "L"}));
    EXPECT_EQ(text(screen->labelPrice()), "419.000đ");
    EXPECT_EQ(text(screen->labelTotalMoney()), "419.000đ");

    scrollToEnd(*screen);
    ASSERT_NE(driver.tap("+"), nullptr);
    ASSERT_NE(driver.tap("+"), nullptr);
    EXPECT_EQ(text(screen->labelTotalMoney()), "1.257.000đ");
    ASSERT_NE(driver.tap("-"), nullptr);
    EXPECT_EQ(text(screen->labelTotalMoney()), "838.000đ");

    // A typed quantity counts once editing ends (here a tap beside the field), total included.
    ASSERT_TRUE(ui::testing::clear(driver, quantityField(*screen)));
    ASSERT_TRUE(ui::testing::type(driver, quantityField(*screen), "5"));
    // Right after typing, the total still uses 2, so a typed value does nothing until editing
    // ends.
    EXPECT_EQ(text(screen->labelTotalMoney()), "838.000đ");
    // Tapping the "Số lượng" label ends editing of the field, and the typed 5 is taken.
    ASSERT_NE(driver.tap("Số lượng"), nullptr);
    EXPECT_EQ(quantityField(*screen)->text(), "5");
    EXPECT_EQ(text(screen->labelTotalMoney()), "2.095.000đ");

    // A quantity still being typed is taken before the add.
    ASSERT_TRUE(ui::testing::clear(driver, quantityField(*screen)));
    // The 7 is typed but editing never ends; the add itself must take it, so the line's quantity
    // is 7, not the earlier 5.
    ASSERT_TRUE(ui::testing::type(driver, quantityField(*screen), "7"));
    ASSERT_TRUE(ui::testing::type(driver, screen->noteView()->noteTextField(), "Gói quà giúp mình"));
    tapAddToCart();
    auto line = onlyLine();
    EXPECT_EQ(line.ProductID, 506);
    // 50603 is the group of the Be/L combination chosen above, so the line records the combination
    // and not only the product.
    EXPECT_EQ(line.GroupID, 50603);
    EXPECT_EQ(line.Quantity, 7);
    EXPECT_EQ(line.Note, "Gói quà giúp mình");
    // The line's formatted price and total must match the labels exactly, with the same
    // formatting.
    EXPECT_EQ(line.price(), text(screen->labelPrice()));
    EXPECT_EQ(line.totalPrice(), text(screen->labelTotalMoney()));
}

// Product 204 has no option groups, so the option row is hidden. An empty field, "0" and "-4" each
// add a quantity of 1 and reset the field and the total to one unit.
TEST_F(ProductDetail, AnEmptyOrZeroQuantityAddsOne) {
    auto screen = openProduct(204);
    EXPECT_TRUE(screen->productTypeView()->isHidden()) << "no option groups";
    EXPECT_EQ(text(screen->labelPrice()), "2.890.000đ");
    scrollToEnd(*screen);
    for (const char* typed : {"", "0", "-4"}) {
        SCOPED_TRACE(typed);
        quelvo::CartManager::shared().removeCart();
        ASSERT_TRUE(ui::testing::clear(driver, quantityField(*screen)));
        // For "" the field is only cleared, which tests an empty quantity.
        if (*typed) {
            ASSERT_TRUE(ui::testing::type(driver, quantityField(*screen), typed));
        }
        tapAddToCart();
        EXPECT_EQ(onlyLine().Quantity, 1);
        EXPECT_EQ(quantityField(*screen)->text(), "1");
        EXPECT_EQ(text(screen->labelTotalMoney()), "2.890.000đ");
        settle();
        // Each add opens the confirmation popup, which must be closed before the next round can
        // tap the add button.
        ASSERT_NE(driver.tap("Tiếp tục mua sắm"), nullptr);
        settle();
    }
}

// The badge counts quantities, not lines. The seeded line of 2 plus an add of 1 shows 3, and a
// second add of 2 (after "+") shows 5. Both adds of product 501 merge into one line of 3.
TEST_F(ProductDetail, AddsMergeIntoOneLineAndTheBadgeCountsQuantities) {
    // Seeds a line for another product (101, group 10101, quantity 2), so product 501's line ends
    // up second, at index 1.
    quelvo::CartManager::shared().addNewCart(std::nullopt, 101, 10101, 2, std::nullopt);
    auto screen = openProduct(501);
    auto badge = screen->labelBadgeNumber();
    EXPECT_TRUE(driver.isVisible(*badge));
    EXPECT_EQ(text(badge), "2");

    scrollToEnd(*screen);
    ASSERT_TRUE(ui::testing::type(driver, screen->noteView()->noteTextField(), "Giao giờ hành chính"));
    tapAddToCart();
    EXPECT_EQ(text(badge), "3");
    // The badge updates during the tap, but the confirmation popup only appears after the run loop
    // turns.
    EXPECT_EQ(driver.findByText("Đã thêm sản phẩm vào giỏ hàng"), nullptr) << "the popup comes on a later turn";
    settle();
    ASSERT_NE(driver.findByText("Đã thêm sản phẩm vào giỏ hàng"), nullptr);
    ASSERT_NE(driver.tap("Tiếp tục mua sắm"), nullptr);
    settle();
    EXPECT_EQ(driver.findByText("Đã thêm sản phẩm vào giỏ hàng"), nullptr);
    EXPECT_EQ(top<HomeDetailViewController>(), screen);
    // The add also writes a line starting with "CartManager: " to the console.
    EXPECT_TRUE(console.contains("CartManager: ")) << console.text();

    ASSERT_NE(driver.tap("+"), nullptr);
    ASSERT_TRUE(ui::testing::clear(driver, screen->noteView()->noteTextField()));
    ASSERT_TRUE(ui::testing::type(driver, screen->noteView()->noteTextField(), "Ghi chú khác"));
    tapAddToCart();
    EXPECT_EQ(text(badge), "5");
    auto lines = quelvo::CartManager::shared().getDataCart();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].ProductID, 501);
    EXPECT_EQ(lines[1].Quantity, 3);
    // The second add brought a different note, but the merged line keeps the note from its first
    // add.
    EXPECT_EQ(lines[1].Note, "Giao giờ hành chính") << "a merged add keeps the first note";

    settle();
    ASSERT_NE(driver.tap("Đặt hàng"), nullptr);
    // The popup's order button pushes the cart on a later turn, not during the tap.
    EXPECT_FALSE(top<quelvo::CartViewController>()) << "pushed on a later turn";
    settle();
    auto cart = top<quelvo::CartViewController>();
    ASSERT_TRUE(cart);
    // The cart is emptied while the cart screen covers the detail. Coming back must hide the
    // badge, so the detail re-reads the cart when it reappears.
    quelvo::CartManager::shared().removeCart();
    ASSERT_NE(driver.tap(cart->firstNavItem()->leftBarButtonItem()), nullptr);
    settle();
    EXPECT_EQ(top<HomeDetailViewController>(), screen);
    EXPECT_TRUE(badge->isHidden()) << "the cart emptied while the detail was covered";

    auto cartButton = screen->firstNavItem()->rightBarButtonItem();
    ASSERT_TRUE(cartButton && cartButton->customView());
    ASSERT_NE(driver.tap(cartButton->customView()), nullptr);
    // Unlike the popup's button, the navigation bar's cart button pushes during the tap itself.
    EXPECT_TRUE(top<quelvo::CartViewController>()) << "the cart button pushes at once";
}

TEST_F(ProductDetail, TheKeyboardInsetsTheContentByItsHeight) {
    auto screen = openProduct(501);
    scrollToEnd(*screen);
    ASSERT_TRUE(ui::testing::type(driver, screen->noteView()->noteTextField(), "a"));
    // The bottom inset is the keyboard frame's height, 336, plus 20. Hiding the keyboard resets
    // all insets to zero.
    EXPECT_EQ(screen->scrollView()->contentInset(), (ui::EdgeInsets{0, 0, 336 + 20, 0}));
    ASSERT_NE(driver.tap("Ghi chú"), nullptr) << "a tap beside the field closes the keyboard";
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_EQ(screen->scrollView()->contentInset(), ui::EdgeInsets{});
    // A notification without the keyboard's frame changes nothing.
    foundation::NotificationCenter::shared().post(ui::keyboardWillShowNotification);
    EXPECT_EQ(screen->scrollView()->contentInset(), ui::EdgeInsets{});
}

// For each error status, the load failure shows the alert, keeps the title empty and leaves the
// add button disabled. The faulted route is cleared at the end of each round.
TEST_F(ProductDetail, AFailedLoadSaysSoAndAddsNothing) {
    for (int status : {400, 401, 500}) {
        SCOPED_TRACE(status);
        devserver::Fault fault;
        fault.status = status;
        server().injectFault("/product/detail", fault);
        quelvo::ProductData listed;
        listed.ID = 501;
        listed.Name = "Áo thun";
        // Even with a listed record that has a name, a failed load shows no title; only the
        // server's answer fills the screen.
        auto screen = openProduct(501, listed);
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        ASSERT_NE(driver.findByText(HomeDetailViewController::loadFailureMessage), nullptr);
        ASSERT_NE(driver.tap("OK"), nullptr);
        settle();
        EXPECT_EQ(text(screen->labelTitle()), "");
        EXPECT_FALSE(screen->addToCartButton()->button()->isEnabled());
        // The tap result is not asserted, since the button is disabled. The check that follows is
        // that the cart stays empty.
        driver.tap("Thêm vào giỏ");
        settle();
        EXPECT_TRUE(quelvo::CartManager::shared().getDataCart().empty());
        // Pops back to the root and clears the fault, so the next status starts from a clean stack
        // and route.
        navigation->popToRootViewController(false);
        settle();
        server().clearFaults();
    }
}

// Each case serves its own record: with no groups, the first price entry applies (GroupID 1,
// 95.000đ). With no prices, or with an option (Đỏ) that no combination's details hold (only Xanh),
// the price is 0đ and the line's GroupID is empty. The picture stays "img_empty" every time,
// including the case that names a Thumbnail.
TEST_F(ProductDetail, ProductsWithoutOptionsPicturesOrPrices) {
    struct Case {
        const char* name;
        const char* record;
        bool optionRow;
        const char* price;
        std::optional<int64_t> groupID;
        const char* picture;
    };
    const Case cases[] = {
        {"no groups: the first combination",
         R"({"ID": 9001, "Name": "Nón lá", "OptionGroups": [], "Prices": [{"GroupID": 1, "Price": 95000}, {"GroupID": 2, "Price": 1}]})",
         false, "95.000đ", 1, "img_empty"},
        {"no prices", R"({"ID": 9002, "Name": "Quà tặng", "OptionGroups": [{"ID": 3, "OptionDetails": [{"OptionValue": "Đỏ"}]}]})",
         true, "0đ", std::nullopt, "img_empty"},
        {"an option no combination holds",
         R"({"ID": 9003, "Name": "Ốp lưng", "OptionGroups": [{"ID": 3, "OptionDetails": [{"OptionValue": "Đỏ"}]}],
             "Prices": [{"GroupID": 7, "Price": 50000, "Details": [{"Value": "Xanh"}]}],
             "Thumbnail": "https://uat.quelvo.example/static/khong-co.png"})",
         true, "0đ", std::nullopt, "img_empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveProduct(c.record);
        // The id 9000 is only what is requested; the injected body answers whatever id is asked
        // for.
        auto screen = openProduct(9000);
        EXPECT_EQ(screen->productTypeView()->isHidden(), !c.optionRow);
        EXPECT_EQ(text(screen->labelPrice()), c.price);
        EXPECT_EQ(text(screen->labelTotalMoney()), c.price);
        EXPECT_EQ(driver.imageName(*screen->productImage()), c.picture);
        tapAddToCart();
        EXPECT_EQ(onlyLine().GroupID, c.groupID);
        settle();
        ASSERT_NE(driver.tap("Tiếp tục mua sắm"), nullptr);
        quelvo::CartManager::shared().removeCart();
        navigation->popToRootViewController(false);
        settle();
        server().clearFaults();
    }
}

// A missing id is sent as -1, and the seeded server answers it with a failure, so the load-failure
// alert shows.
TEST_F(ProductDetail, WithoutAnIDTheScreenAsksForProductMinusOne) {
    openProduct(std::nullopt);
    EXPECT_EQ(server().requestLog().back().target, "/product/detail?id=-1");
    EXPECT_NE(driver.findByText(HomeDetailViewController::loadFailureMessage), nullptr);
}

// The detail request is held once, so the screen can be popped and released while its request is
// still in flight.
TEST_F(ProductDetail, AReleasedScreenIsDestroyedAndIgnoresItsAnswerAndTheKeyboard) {
    devserver::Fault slow;
    slow.held = true;
    slow.times = 1;
    server().injectFault("/product/detail", slow);
    std::weak_ptr<HomeDetailViewController> weak;
    {
        auto screen = std::make_shared<HomeDetailViewController>(501, std::nullopt);
        weak = screen;
        navigation->pushViewController(screen, false);
        // One turn starts the load and shows the HUD, but the held request does not answer.
        loop().runOneTurn();
        ASSERT_TRUE(ui::ProgressHUD::isVisible());
        navigation->popViewController(false);
    }
    // The test dismisses the HUD itself, so the later HUD check looks only at whether the late
    // answer shows it again.
    ui::ProgressHUD::dismiss();
    // The weak pointer expires once the scope's strong pointer and the navigation stack let go, so
    // the pending request must not own the screen.
    EXPECT_TRUE(weak.expired()) << "the request in flight does not hold the screen";
    // A keyboard notification with a full frame reaches no observer from the released screen.
    foundation::NotificationCenter::shared().post(ui::keyboardWillShowNotification, nullptr,
                                                  foundation::Notification::UserInfo{
                                                      {ui::keyboardFrameEndUserInfoKey, ui::Rect{0, 476, 375, 336}}});
    // Releasing the held request lets its answer arrive. The request log still has one entry, and
    // the released screen shows neither an alert nor the HUD.
    server().releaseHeld();
    settle();
    EXPECT_EQ(server().requestLog().size(), 1u) << "the answer came";
    EXPECT_EQ(driver.findByText(HomeDetailViewController::loadFailureMessage), nullptr);
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
}

}  // namespace
}  // namespace product_test
