/*
 * Drives the payment-method popup through its static show call; the popup appears on the host home
 * screen only after a settle. It lists the given rows with a selected or unselected mark. A row
 * tap calls the completion once, while the popup is still shown, with the row's method and the
 * rows re-marked so only that row is selected. The close button and a missing completion both
 * dismiss without an answer. A method passed in overrides the rows' own marks, and with no root
 * screen nothing is shown.
 */
#include "PickersFixture.hpp"

#include "Quelvo/Commons/Constants.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentCustomView.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentGatewayCell.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

#include <optional>
#include <string>
#include <vector>

namespace pickers_test {
namespace {

using quelvo::Constants;
using quelvo::PaymentCustomView;
using quelvo::PaymentGatewayCell;
using quelvo::PaymentType;
using quelvo::PaymentTypeData;
using Marks = std::vector<bool>;

// Holds what the completion last received. calls counts every invocation, so a second or missing
// call shows up, and whileShown records whether the popup was still presented at that moment.
struct Answer {
    int calls = 0;
    std::optional<PaymentType> type;
    std::optional<std::vector<PaymentTypeData>> rows;
    bool whileShown = false;
};

class PaymentPopup : public PickersFixture {
protected:
    std::shared_ptr<PaymentCustomView> open(std::vector<PaymentTypeData> rows,
                                            std::optional<PaymentType> marked = std::nullopt, bool withCompletion = true) {
        // When withCompletion is false an empty completion is passed, to check that the popup
        // still closes on a tap.
        PaymentCustomView::Completion completion;
        if (withCompletion)
            completion = [this](std::optional<PaymentType> type, std::optional<std::vector<PaymentTypeData>> rows) {
                ++answer.calls;
                answer.type = type;
                answer.rows = std::move(rows);
                answer.whileShown = shown<PaymentCustomView>() != nullptr;
            };
        PaymentCustomView::showPopupPaymentGateway(std::move(rows), std::move(completion), marked);
        EXPECT_FALSE(shown<PaymentCustomView>()) << "shown on a later turn";
        settle();
        return shown<PaymentCustomView>();
    }
    // Reads the image name of each row's selection mark in table order, so the mark state is
    // checked as drawn rather than through the data.
    std::vector<std::string> markImages(PaymentCustomView& popup) {
        return rows<PaymentGatewayCell>(*popup.tableView(),
                                         [this](PaymentGatewayCell& cell) { return driver.imageName(*cell.iconSelect()); });
    }
    // A row with no isSelected counts as unmarked, so an absent flag and false compare alike.
    static Marks marks(const std::vector<PaymentTypeData>& rows) {
        Marks marks;
        for (const auto& row : rows) marks.push_back(row.isSelected.value_or(false));
        return marks;
    }

    Answer answer;
};

TEST_F(PaymentPopup, ShowsTheRowsAsGivenAndATapMarksThatRowAloneBeforeLeaving) {
    auto popup = open(Constants::Order::datasType());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows("Phương thức thanh toán"));
    // The default rows arrive with the second row marked, and the popup shows that unchanged when
    // no method is passed.
    EXPECT_EQ(markImages(*popup), (std::vector<std::string>{"ic_non_select", "ic_selected", "ic_non_select"}));
    auto titles = rows<PaymentGatewayCell>(*popup->tableView(),
                                           [](PaymentGatewayCell& cell) { return cell.labelTitle()->text().value_or(""); });
    EXPECT_EQ(titles, (std::vector<std::string>{"Thanh toán qua Open Banking", "Thanh toán qua ngân hàng Torvane",
                                                "Thanh toán khi nhận hàng"}));

    ASSERT_TRUE(driver.tap("Thanh toán khi nhận hàng"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.whileShown) << "the choice is handed back before the popup goes";
    EXPECT_EQ(answer.type, PaymentType::pickup);
    ASSERT_TRUE(answer.rows);
    // Only the tapped third row is marked in the rows handed back; the previously marked second
    // row is cleared.
    EXPECT_EQ(marks(*answer.rows), (Marks{false, false, true}));
    settle();
    EXPECT_FALSE(shown<PaymentCustomView>());
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(PaymentPopup, TheOrdersCurrentMethodIsTheMarkedRowOnOpening) {
    auto popup = open(Constants::Order::datasType(), PaymentType::billTorvane);
    EXPECT_EQ(markImages(*popup), (std::vector<std::string>{"ic_selected", "ic_non_select", "ic_non_select"}));
    // The passed method overrides the default marks: it matches the first row, so that row alone
    // is marked both in the images and in the popup's own data.
    EXPECT_EQ(marks(popup->datas()), (Marks{true, false, false}));
    // Tapping the marked row hands back the same single mark.
    ASSERT_TRUE(driver.tap("Thanh toán qua Open Banking"));
    EXPECT_EQ(answer.type, PaymentType::billTorvane);
    EXPECT_EQ(marks(*answer.rows), (Marks{true, false, false}));
}

TEST_F(PaymentPopup, CloseIconLeavesWithoutAnAnswer) {
    auto popup = open(Constants::Order::datasType());
    ASSERT_TRUE(driver.tap(popup->cancelButton()));
    settle();
    EXPECT_FALSE(shown<PaymentCustomView>());
    EXPECT_EQ(answer.calls, 0);
    // Closing leaves the popup's rows with their original marks, so the data is re-marked only by
    // a row tap.
    EXPECT_EQ(marks(popup->datas()), (Marks{false, true, false}));
}

TEST_F(PaymentPopup, RowsWithoutMethodTitleOrIconAndAPopupWithoutCompletion) {
    // A default-constructed row has no title, icon, mark or method. The second row has a title and
    // a method but no icon and no mark.
    const std::vector<PaymentTypeData> odd{PaymentTypeData{}, {"Tiền mặt", nullptr, 1, std::nullopt, PaymentType::pickup}};
    auto popup = open(odd);
    EXPECT_EQ(markImages(*popup), (std::vector<std::string>{"ic_non_select", "ic_non_select"}));
    auto cell = std::dynamic_pointer_cast<PaymentGatewayCell>(popup->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labelTitle()->text().value_or(""), "");
    EXPECT_FALSE(cell->iconType()->image());
    ASSERT_TRUE(ui::testing::selectRow(driver, popup->tableView(), {0, 0}));
    EXPECT_EQ(answer.type, std::nullopt) << "a row without a method hands back none";
    EXPECT_EQ(marks(*answer.rows), (Marks{true, false}));
    settle();

    popup = open(Constants::Order::datasType(), std::nullopt, false);
    ASSERT_TRUE(driver.tap("Thanh toán khi nhận hàng"));
    settle();
    EXPECT_FALSE(shown<PaymentCustomView>()) << "without a completion a tap only closes";
    // Without a completion the popup's data is left as it was given, with the second row marked.
    EXPECT_EQ(marks(popup->datas()), (Marks{false, true, false}));
}

TEST_F(PaymentPopup, NoRowsShowAnEmptySheetAndNoScreenShowsNothing) {
    auto popup = open({});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->tableView()->numberOfRows(0), 0);
    ASSERT_TRUE(driver.tap(popup->cancelButton()));
    settle();

    // With no root view controller there is nowhere to present from. The popup is never shown and
    // its completion is never called, even after the root comes back.
    window->setRootViewController(nullptr);
    PaymentCustomView::showPopupPaymentGateway(Constants::Order::datasType(), [this](auto, auto) { ++answer.calls; });
    settle();
    window->setRootViewController(navigation);
    settle();
    EXPECT_FALSE(shown<PaymentCustomView>());
    EXPECT_EQ(answer.calls, 0);
}

}  // namespace
}  // namespace pickers_test
