// The booking history: rows by status, the cancel label and the list asked for again.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/ViewControllers/Booking/BookingCell.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/TableView.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

namespace bookingtest {
namespace {

using nlohmann::json;

// Fixture for the history screen. Its helpers read section 0 of the screen's table and turn each
// BookingCell into one string, so a test compares a whole row at once.
class BookingHistory : public BookingScreens {
protected:
    // Builds the history scene by its identifier and pushes it. It returns the shared pointer so
    // the test can read the table and the header constraint afterwards.
    std::shared_ptr<quelvo::HistoryBookingViewController> openHistory() {
        auto history = scene<quelvo::HistoryBookingViewController>("HistoryBookingViewController");
        push(history);
        return history;
    }
    // Locks the weak table pointer on each call and counts section 0 only, the one section these
    // tests read.
    int rows(const quelvo::HistoryBookingViewController& history) { return history.tableView.lock()->numberOfRows(0); }
    // The dynamic cast gives null when the row's cell is not a BookingCell, and row() reports that
    // as "<no cell>".
    std::shared_ptr<quelvo::BookingCell> cell(const quelvo::HistoryBookingViewController& history, int row) {
        return std::dynamic_pointer_cast<quelvo::BookingCell>(history.tableView.lock()->cellForRow({row, 0}));
    }
    // Status, name and number of a row, and whether its cancel label shows.
    std::string row(const quelvo::HistoryBookingViewController& history, int index) {
        auto shown = cell(history, index);
        if (!shown) return "<no cell>";
        // Joins title, subtitle and number with " | ". It appends " | Huỷ" only while the cancel
        // label is visible, so a cancelled row reads "Đã huỷ | Nguyễn Văn An | Mã đặt phòng:
        // 880812" with no fourth part.
        return text(shown->titleLabel) + " | " + text(shown->subtitleLabel) + " | " + text(shown->bookingIdLabel) +
               (shown->deleteBookingLabel.lock()->isHidden() ? "" : " | Huỷ");
    }
    bool cancel(const quelvo::HistoryBookingViewController& history, int index) {
        // The result records whether the driver returned a view for the tap. Settling still runs
        // afterwards, so the caller reads the screen after the tap's work either way.
        bool tapped = driver.tap(cell(history, index)->deleteBookingLabel.lock()) != nullptr;
        settle();
        return tapped;
    }
};

TEST_F(BookingHistory, RowsShowTheStatusNameAndNumber) {
    ASSERT_TRUE(signIn());
    auto history = openHistory();
    // The header height is expected to be the sum 47 + 44, that is 91 points.
    EXPECT_EQ(history->headerHeightConstraint.lock()->constant(), 47 + 44);
    ASSERT_EQ(rows(*history), 2);
    EXPECT_EQ(row(*history, 0), "Đặt thành công | Nguyễn Văn An | Mã đặt phòng: 880127 | Huỷ");
    EXPECT_EQ(row(*history, 1), "Đã huỷ | Nguyễn Văn An | Mã đặt phòng: 880812");
    auto booked = cell(*history, 0)->titleLabel.lock();
    auto cancelled = cell(*history, 1)->titleLabel.lock();
    // Each status has its own pair: a booked title uses colorD7FAE0 on color00AB56 text, and a
    // cancelled one uses tomato with white text.
    EXPECT_EQ(booked->backgroundColor(), quelvo::Colors::colorD7FAE0());
    EXPECT_EQ(booked->textColor(), quelvo::Colors::color00AB56());
    EXPECT_EQ(cancelled->backgroundColor(), quelvo::Colors::tomato());
    EXPECT_EQ(cancelled->textColor(), quelvo::Colors::white());
    EXPECT_EQ(cell(*history, 0)->deleteBookingLabel.lock()->backgroundColor(), quelvo::Colors::tomato());

    // Both padded labels keep 10 points on either side of their text.
    ui::Label plain;
    // An unpadded label with the same font and text measures the text alone. The padded title must
    // be exactly 20 points wider, 10 on each side.
    plain.setFont(booked->font());
    plain.setText(booked->text());
    EXPECT_EQ(booked->intrinsicContentSize().width, plain.intrinsicContentSize().width + 20);

    // Selecting a row must leave the history on top of the navigation stack.
    ASSERT_TRUE(ui::testing::selectRow(driver, history->tableView.lock(), {0, 0}));
    settle();
    EXPECT_EQ(navigation->topViewController(), history) << "a row leads nowhere";
}

TEST_F(BookingHistory, OnlyTheExactStatusTwoIsCancelled) {
    ASSERT_TRUE(signIn());
    json list = json::array();
    // The seven statuses are "2", null, "", "1", "3", " 2" and "02". Only the first reads as
    // cancelled. A null status still decodes, because seven rows appear.
    for (json status : {json("2"), json(nullptr), json(""), json("1"), json("3"), json(" 2"), json("02")})
        list.push_back({{"ID", "BK-1"}, {"BookingName", "Khách"}, {"PartnerBookingStatus", status}});
    // A fault with status 200 and a body replaces the list answer. No PartnerBookingID is sent, so
    // every row shows the number 0.
    server().injectFault("/booking/gets", devserver::Fault{.status = 200, .body = list.dump()});
    auto history = openHistory();
    ASSERT_EQ(rows(*history), 7);
    std::vector<std::string> statuses;
    for (int i = 0; i < 7; ++i) statuses.push_back(row(*history, i));
    EXPECT_EQ(statuses, (std::vector<std::string>{
                            "Đã huỷ | Khách | Mã đặt phòng: 0",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                            "Đặt thành công | Khách | Mã đặt phòng: 0 | Huỷ",
                        }));
    // Row 1 has a null status and no partner number. Its cancel tap lands, but no delete request
    // may follow.
    ASSERT_TRUE(cancel(*history, 1));
    EXPECT_EQ(requestsTo("/booking/hotels/delete"), 0) << "a booking without a number cannot be cancelled";
}

TEST_F(BookingHistory, CancellingSendsTheNumberAndShowsTheListAgain) {
    ASSERT_TRUE(signIn());
    auto history = openHistory();
    ASSERT_TRUE(cancel(*history, 0));
    // The number in the row, 880127, is sent as a JSON number under BookingId, together with a
    // fixed Reason.
    EXPECT_EQ(json::parse(lastRequest("/booking/hotels/delete").body),
              (json{{"BookingId", 880127}, {"Reason", "Huỷ đặt phòng"}}));
    // Two list requests in total: one when the screen opened and one after the cancellation.
    EXPECT_EQ(requestsTo("/booking/gets"), 2);
    EXPECT_EQ(row(*history, 0), "Đã huỷ | Nguyễn Văn An | Mã đặt phòng: 880127");
    // Tapping the name must succeed after the cancellation, as the screen has to be usable again.
    ASSERT_TRUE(tap("Nguyễn Văn An")) << "unlocked again after the one hide";

}

TEST_F(BookingHistory, ARefusedCancellationStillAsksForTheListAndAFailedListEmptiesTheTable) {
    ASSERT_TRUE(signIn());
    auto history = openHistory();
    ASSERT_EQ(rows(*history), 2);
    // Both faults are injected only after the first list has loaded (two rows), so only the delete
    // and the reload fail.
    server().injectFault("/booking/hotels/delete", devserver::Fault{.status = 500});
    server().injectFault("/booking/gets", devserver::Fault{.status = 500});
    ASSERT_TRUE(cancel(*history, 0));
    EXPECT_EQ(requestsTo("/booking/hotels/delete"), 1);
    // The refused delete still leads to a second list request.
    EXPECT_EQ(requestsTo("/booking/gets"), 2);
    // The failed reload leaves the table empty rather than keeping the two earlier rows.
    EXPECT_EQ(rows(*history), 0) << "no message, and the earlier list is gone";
}

TEST_F(BookingHistory, WithoutACustomerOrWithAMalformedListTheTableIsEmpty) {
    // No signIn yet, so no list request goes out and the table stays empty.
    auto history = openHistory();
    EXPECT_EQ(rows(*history), 0);
    EXPECT_EQ(requestsTo("/booking/gets"), 0) << "nothing is sent for nobody";
    // Popped without animation so the second openHistory pushes a fresh scene.
    navigation->popViewController(false);

    ASSERT_TRUE(signIn());
    // The second booking's numeric ID does not decode. The whole array is then rejected, so even
    // the valid first booking shows no row.
    json list = json::array({{{"ID", "BK-1"}, {"PartnerBookingStatus", "1"}}, {{"ID", 7}}});
    server().injectFault("/booking/gets", devserver::Fault{.status = 200, .body = list.dump()});
    EXPECT_EQ(rows(*openHistory()), 0) << "one booking that does not decode fails the list";
}

}  // namespace
}  // namespace bookingtest
