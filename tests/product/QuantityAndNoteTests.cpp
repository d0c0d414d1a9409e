/*
 * Checks the quantity stepper and the note row on their own, each shown full width on a plain
 * screen by `RowFixture::show`. The stepper fixture logs its three callbacks as strings, so the
 * order of plus, minus and end-of-editing can be compared. The last test checks that decoding any
 * of the detail's rows from an archive stops the process with its message.
 */
#include "ProductFixture.hpp"

#include "Quelvo/ViewControllers/Home/Views/OrderNoteView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeView.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

#include <gtest/gtest.h>

namespace product_test {
namespace {

using quelvo::ProductAmountCountingView;

using Rows = RowFixture;

// Each callback appends one entry; the end-of-editing entry reads `getAmount()` when it fires, so
// it shows the quantity the stepper has already taken.
class Stepper : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        stepper = show<ProductAmountCountingView>();
        // Dereferences the amount without checking, so the plus and minus callbacks must always
        // pass a value.
        stepper->didPlus = [this](std::optional<int64_t> amount) { events.push_back("plus " + std::to_string(*amount)); };
        stepper->didMinus = [this](std::optional<int64_t> amount) { events.push_back("minus " + std::to_string(*amount)); };
        stepper->textFieldDidEndEdit = [this] { events.push_back("end " + std::to_string(stepper->getAmount())); };
    }
    std::string field() const { return stepper->amountTextField()->text().value_or(""); }
    void tapPlus(int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_NE(driver.tap(stepper->labelPlus()), nullptr);
    }
    // Replaces the field's text by typing, then ends editing.
    void enter(const std::string& typed) {
        ASSERT_TRUE(ui::testing::clear(driver, stepper->amountTextField()));
        if (!typed.empty()) {
            ASSERT_TRUE(ui::testing::type(driver, stepper->amountTextField(), typed));
        }
        // Editing is ended explicitly, so every `enter` yields exactly one "end" event.
        ASSERT_TRUE(ui::testing::endEditing(driver));
    }

    std::shared_ptr<ProductAmountCountingView> stepper;
    std::vector<std::string> events;
};

// Minus at 1 and plus at 100 change nothing and fire no callback. That is why the first log lacks
// a minus for the first tap, and the last log shows only one "plus 100" for two taps.
TEST_F(Stepper, TheControlsStepWithinOneToAHundred) {
    EXPECT_EQ(field(), "1");
    EXPECT_EQ(stepper->getAmount(), 1);
    ASSERT_NE(driver.tap(stepper->labelMinus()), nullptr);
    EXPECT_EQ(field(), "1");
    tapPlus(2);
    ASSERT_NE(driver.tap(stepper->labelMinus()), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"plus 2", "plus 3", "minus 2"}));
    events.clear();

    enter("99");
    tapPlus(2);
    EXPECT_EQ(stepper->getAmount(), 100);
    EXPECT_EQ(field(), "100");
    EXPECT_EQ(events, (std::vector<std::string>{"end 99", "plus 100"})) << "nothing at 100";
}

TEST_F(Stepper, TypingCutsAtAHundredAtOnceAndTheEndOfEditingTakesTheNumberOrOne) {
    struct Case {
        const char* typed;
        int64_t amount;
    };
    // Leading zeros and a leading "+" are accepted. Empty, non-positive, non-numeric or partly
    // numeric text becomes 1. A number too long for an integer is capped at 100, not rejected.
    const Case cases[] = {
        {"5", 5}, {"007", 7}, {"+12", 12}, {"100", 100}, {"", 1}, {"0", 1}, {"-3", 1}, {"abc", 1},
        {"4a", 1}, {"99999999999999999999999", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        events.clear();
        enter(c.typed);
        EXPECT_EQ(stepper->getAmount(), c.amount);
        EXPECT_EQ(field(), std::to_string(c.amount));
        EXPECT_EQ(events, (std::vector<std::string>{"end " + std::to_string(c.amount)})) << "told after the quantity is taken";
    }

    ASSERT_TRUE(ui::testing::clear(driver, stepper->amountTextField()));
    ASSERT_TRUE(ui::testing::type(driver, stepper->amountTextField(), "150"));
    // Typing past 100 is capped while typing, before editing ends, so the quantity is already 100.
    EXPECT_EQ(field(), "100") << "150 is never shown";
    EXPECT_EQ(stepper->getAmount(), 100);

    // A typed number within the range waits for the end of editing: plus steps from the quantity.
    enter("1");
    ASSERT_TRUE(ui::testing::clear(driver, stepper->amountTextField()));
    ASSERT_TRUE(ui::testing::type(driver, stepper->amountTextField(), "5"));
    EXPECT_EQ(stepper->getAmount(), 1);
    tapPlus();
    EXPECT_EQ(field(), "2");
    EXPECT_EQ(stepper->getAmount(), 2);
}

// The placeholder is found as the text field itself while the field is empty, and disappears while
// it holds text. The "Ghi chú" label is always present.
TEST_F(Rows, TheNoteShowsItsPlaceholderOnlyWhileEmpty) {
    auto note = show<quelvo::OrderNoteView>();
    auto field = note->noteTextField();
    EXPECT_EQ(driver.findByText("Bạn có dặn dò gì không?"), field);
    ASSERT_TRUE(ui::testing::type(driver, field, "Giao sau 17h"));
    EXPECT_EQ(driver.findByText("Bạn có dặn dò gì không?"), nullptr);
    ASSERT_TRUE(ui::testing::clear(driver, field));
    EXPECT_EQ(driver.findByText("Bạn có dặn dò gì không?"), field);
    EXPECT_NE(driver.findByText("Ghi chú"), nullptr);
}

TEST(RowsFromAnArchive, StopTheProcess) {
    // Threadsafe death tests re-run the binary in the child process, so the expected abort does
    // not depend on the parent's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ui::Coder coder("Detail");
    // Archive construction is unsupported for all three rows; each call must end the process with
    // this message.
    EXPECT_DEATH(ProductAmountCountingView{coder}, "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(quelvo::OrderNoteView{coder}, "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(quelvo::ProductTypeView{coder}, "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace product_test
