/*
 * Drives the cart screen through the fixture and checks that the rows, the total and the empty
 * picture agree with the shared cart's lines. The tests cover listing with money formatting, and
 * the empty state on each appearance. They cover the + and − stepper and typed quantities held to
 * 1 through 100. They cover deletes that must reach the row's own line, and the round trip through
 * the order screen. Several tests read a value before and after settle(), since the cart is
 * written at once but the total only on a later turn.
 */
#include "CartFixture.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace cart_test {
namespace {

using quelvo::CartCell;
using quelvo::CartManager;
using Texts = std::vector<std::string>;
using Quantities = std::vector<std::optional<int64_t>>;

// Each product has a distinct price. Only phone has a thumbnail, which the first test follows to
// the server request and the row picture.
const auto phone = product(101, "Điện thoại Kelvarn K1", 150000, "https://uat.quelvo.example/static/product-101.png");
const auto charger = product(102, "Sạc nhanh 20W", 50000);
const auto cable = product(103, "Cáp USB-C", 20000);

class CartScreen : public CartFixture {
protected:
    // Whether the screen shows its list, total and order button (true) or only the empty picture.
    bool showsTheCart(quelvo::CartViewController& screen) {
        // The cart counts as shown only when the table, the bottom view and the order button are
        // all visible.
        const bool list = driver.isVisible(*screen.tableView()) && driver.isVisible(*screen.bottomView()) &&
                          driver.isVisible(*screen.orderButton());
        const bool picture = driver.isVisible(*screen.backgroundImage());
        // Both states visible, or neither, fails the test. The return still reports the list
        // alone.
        EXPECT_NE(list, picture) << "either the cart or the empty picture";
        return list;
    }
    // A failed ASSERT inside a void helper ends the helper, not the calling test.
    void tapPlus(quelvo::CartViewController& screen, int index) { ASSERT_TRUE(driver.tap(row(screen, index)->labelPlus())); }
    void tapMinus(quelvo::CartViewController& screen, int index) {
        ASSERT_TRUE(driver.tap(row(screen, index)->labelMinus()));
    }
};

TEST_F(CartScreen, ListsTheLinesWithTheirPricesAndTheTotal) {
    add(phone, 2);
    add(charger, 1);
    auto screen = open();
    EXPECT_TRUE(showsTheCart(*screen));
    // A row's price is quantity times unit price: 2 × 150000 = 300.000đ. The total is 300000 +
    // 50000 = 350.000đ, with dots grouping thousands.
    EXPECT_EQ(shownRows(*screen), (Texts{"Điện thoại Kelvarn K1 | 2 | 300.000đ", "Sạc nhanh 20W | 1 | 50.000đ"}));
    EXPECT_EQ(total(*screen), "350.000đ");
    EXPECT_TRUE(shows("Tổng số tiền"));
    EXPECT_TRUE(shows("(Bao gồm: VAT)"));
    // The picture arrives from the server; a line without one keeps the placeholder.
    EXPECT_EQ(lastRequest("/static/product-101.png").target, "/static/product-101.png");
    // The placeholder image name marks a row without a loaded picture. The phone row must have
    // replaced it, and the charger row, with no thumbnail, must keep it.
    EXPECT_NE(driver.imageName(*row(*screen, 0)->productImageView()), "img_empty.png") << "the picture arrived";
    EXPECT_EQ(driver.imageName(*row(*screen, 1)->productImageView()), "img_empty.png");
}

TEST_F(CartScreen, TheEmptyStateIsLookedAtOnEveryAppearanceAndAfterEachDelete) {
    auto screen = open();
    EXPECT_FALSE(showsTheCart(*screen));

    // Lines added while another screen is on top show when the cart comes back into view.
    push(std::make_shared<ui::ViewController>());
    // The cart changes while the screen is covered. Popping back and settling must make it read
    // the cart again.
    add(charger, 1);
    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(showsTheCart(*screen));
    EXPECT_EQ(shownRows(*screen), (Texts{"Sạc nhanh 20W | 1 | 50.000đ"}));

    ASSERT_TRUE(driver.tap(row(*screen, 0)->buttonDelete()));
    settle();
    EXPECT_TRUE(CartManager::shared().getDataCart().empty());
    EXPECT_FALSE(showsTheCart(*screen)) << "the last line gone: no order button for an empty cart";
}

TEST_F(CartScreen, TheStepperWritesTheCartAtOnceAndTheTotalOnALaterTurn) {
    add(phone, 1);
    add(charger, 99);
    auto screen = open();
    // + on the phone row sets the cart to 2 at once. The total still shows 150000 + 99 × 50000 =
    // 5.100.000đ until settle.
    tapPlus(*screen, 0);
    EXPECT_EQ(quantities(), (Quantities{2, 99})) << "written at once";
    EXPECT_EQ(total(*screen), "5.100.000đ") << "the total follows on a later turn";
    settle();
    // 2 × 150000 + 99 × 50000 = 5.250.000đ.
    EXPECT_EQ(total(*screen), "5.250.000đ");

    // Two − taps from 2 reach 1 and then stop. Two + taps from 99 reach 100 and then stop.
    tapMinus(*screen, 0);
    tapMinus(*screen, 0);
    tapPlus(*screen, 1);
    tapPlus(*screen, 1);
    settle();
    EXPECT_EQ(quantities(), (Quantities{1, 100})) << "− stops at 1 and + at 100";
    EXPECT_EQ(shownRows(*screen), (Texts{"Điện thoại Kelvarn K1 | 1 | 150.000đ", "Sạc nhanh 20W | 100 | 5.000.000đ"}));
    EXPECT_EQ(total(*screen), "5.150.000đ");
}

TEST_F(CartScreen, QuantitiesOutsideTheRangeAreShownAndKeptAtItsEnds) {
    add(phone, 60);
    // The second add of the same product merges into one line of 60 + 90 = 150. The screen shows
    // that as 100, and shows both nullopt and −3 as 1.
    add(phone, 90);  // merged: 150 pieces
    add(charger, std::nullopt);
    add(cable, -3);
    auto screen = open();
    EXPECT_EQ(shownRows(*screen), (Texts{"Điện thoại Kelvarn K1 | 100 | 15.000.000đ", "Sạc nhanh 20W | 1 | 50.000đ",
                                         "Cáp USB-C | 1 | 20.000đ"}));
    EXPECT_EQ(quantities(), (Quantities{100, 1, 1})) << "the cart orders what the rows show";
    // 100 × 150000 + 50000 + 20000 = 15.070.000đ, from the clamped quantities rather than the
    // stored ones.
    EXPECT_EQ(total(*screen), "15.070.000đ");
    // − counts down from the clamped 100, not from the stored 150.
    tapMinus(*screen, 0);
    EXPECT_EQ(quantities(), (Quantities{99, 1, 1}));
}

TEST_F(CartScreen, ATypedQuantityIsTakenWhenEditingEndsAndReachesTheCartAndTheTotal) {
    add(phone, 2);
    auto screen = open();
    auto field = std::static_pointer_cast<ui::View>(row(*screen, 0)->amountTextField());
    struct Case {
        const char* typed;
        int64_t taken;
    };
    // Each edit starts from the quantity the last one left.
    const Case cases[] = {
        {"7", 7}, {"150", 100}, {"", 100}, {"abc", 100}, {"0", 1}, {"-4", 1}, {"+12", 12},
    };
    // Cases run in order on one row. 150 clamps to 100, then empty text and "abc" keep that 100. 0
    // and −4 clamp up to 1, and a leading plus sign is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        ui::testing::clear(driver, field);
        // The empty case only clears the field, so editing ends with nothing typed.
        if (*c.typed) {
            ASSERT_TRUE(ui::testing::type(driver, field, c.typed));
        }
        // Only the over-range case is read mid-edit, because its clamp shows before editing ends.
        if (std::string(c.typed) == "150") {
            EXPECT_EQ(row(*screen, 0)->amountTextField()->text(), "100") << "too many shows as the most at once";
        }
        ASSERT_TRUE(ui::testing::endEditing(driver));
        settle();
        EXPECT_EQ(row(*screen, 0)->amountTextField()->text(), std::to_string(c.taken));
        EXPECT_EQ(quantities(), (Quantities{c.taken}));
        // The expected total uses the app's own money formatter, for example 7 × 150000 = 1050000.
        // With a single line, the row price must equal the total.
        EXPECT_EQ(total(*screen), quelvo::formatMoney(150000.0 * static_cast<double>(c.taken)));
        EXPECT_EQ(row(*screen, 0)->labelPrice()->text(), total(*screen));
    }
    tapPlus(*screen, 0);
    // The last case left 12, so + gives 13.
    EXPECT_EQ(quantities(), (Quantities{13})) << "the stepper counts from the typed quantity";
}

TEST_F(CartScreen, TypingAboveTheMostTakesTheMostAtOnceSoPlusIsRefused) {
    add(phone, 3);
    auto screen = open();
    auto cell = row(*screen, 0);
    auto field = std::static_pointer_cast<ui::View>(cell->amountTextField());
    ASSERT_TRUE(ui::testing::clear(driver, field));
    ASSERT_TRUE(ui::testing::type(driver, field, "150"));
    EXPECT_EQ(cell->amountTextField()->text(), "100");
    // The row's own count follows the field while typing, even though the cart does not.
    EXPECT_EQ(cell->counterAmount(), 100) << "the row's quantity is the field's at once";

    // Still editing: + finds the row at the most and leaves both the field and the cart alone.
    tapPlus(*screen, 0);
    EXPECT_EQ(cell->amountTextField()->text(), "100");
    EXPECT_EQ(quantities(), (Quantities{3})) << "typing reaches the cart only when editing ends";
    ASSERT_TRUE(ui::testing::endEditing(driver));
    settle();
    // Ending the edit writes the clamped 100, and the price and total follow: 100 × 150000 =
    // 15.000.000đ.
    EXPECT_EQ(quantities(), (Quantities{100}));
    EXPECT_EQ(shownRows(*screen), (Texts{"Điện thoại Kelvarn K1 | 100 | 15.000.000đ"}));
    EXPECT_EQ(total(*screen), "15.000.000đ");
}

TEST_F(CartScreen, ADeleteRemovesTheLineTheRowShowedAndNoOther) {
    add(phone, 1);
    add(charger, 1);
    add(cable, 1);
    auto screen = open();
    // Two quick taps on one row: the second finds its line gone.
    auto first = row(*screen, 0)->buttonDelete();
    ASSERT_TRUE(driver.tap(first));
    // The same button is tapped again before settle. This second tap must not remove the charger,
    // which now sits where the phone was.
    ASSERT_TRUE(driver.tap(first));
    settle();
    EXPECT_EQ(names(), (Texts{"Sạc nhanh 20W", "Cáp USB-C"}));
    EXPECT_EQ(total(*screen), "70.000đ");
    EXPECT_EQ(shownRows(*screen), (Texts{"Sạc nhanh 20W | 1 | 50.000đ", "Cáp USB-C | 1 | 20.000đ"}));

    // The rows left act on their own lines.
    tapPlus(*screen, 1);
    settle();
    // The + on row 1 reached the cable, the second of the two lines left.
    EXPECT_EQ(quantities(), (Quantities{1, 2}));

    // Quick taps on two rows remove those two lines, whatever the order the removals run in.
    ASSERT_TRUE(driver.tap(row(*screen, 1)->buttonDelete()));
    // Both deletes are tapped before settle, bottom row first. Neither may act on a line shifted
    // by the other.
    ASSERT_TRUE(driver.tap(row(*screen, 0)->buttonDelete()));
    settle();
    EXPECT_TRUE(CartManager::shared().getDataCart().empty());
}

TEST_F(CartScreen, OrderOpensTheOrderScreenAndComingBackReadsTheCartAgain) {
    add(phone, 1);
    auto screen = open();
    // The order button is found by its visible title.
    ASSERT_TRUE(driver.tap("Đặt hàng"));
    settle();
    ASSERT_TRUE(top<quelvo::OrderViewController>());

    // This line is added while the order screen is on top, so going back must read the cart again.
    add(charger, 2);
    ASSERT_TRUE(driver.tap(top<quelvo::OrderViewController>()->firstNavItem()->leftBarButtonItem()));
    settle();
    // Back must land on the same cart screen instance, not a new one.
    EXPECT_EQ(stack().back(), screen);
    EXPECT_EQ(shownRows(*screen), (Texts{"Điện thoại Kelvarn K1 | 1 | 150.000đ", "Sạc nhanh 20W | 2 | 100.000đ"}));
    // 150000 + 2 × 50000 = 250.000đ.
    EXPECT_EQ(total(*screen), "250.000đ");
}

}  // namespace
}  // namespace cart_test
