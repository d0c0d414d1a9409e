// The booking home: the hotel list it loads, its texts, the pickers it opens and the search it sends.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HomeBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/ListRoomlViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

namespace bookingtest {
namespace {

using nlohmann::json;

// Fixture for the booking home, with helpers that send a search and read the stay as shown.
class BookingHome : public BookingScreens {
protected:
    std::shared_ptr<quelvo::HomeBookingViewController> openHome() {
        auto home = scene<quelvo::HomeBookingViewController>("HomeBookingViewController");
        push(home);
        return home;
    }
    // Sends the search and comes back from the room list; the body the server got.
    json search() {
        // Taps the search button, checks that the room list is on top, pops back and settles.
        EXPECT_TRUE(tap("Tìm kiếm"));
        EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::ListRoomlViewController>(navigation->topViewController()))
            << "the room list opens after every answer";
        navigation->popViewController(false);
        settle();
        // The nullptr callback and false allow_exceptions make nlohmann return a discarded value
        // instead of throwing. A malformed body therefore fails the field comparisons rather than
        // aborting the test.
        return json::parse(lastRequest("/booking/hotels/search").body, nullptr, false);
    }
    // Check-in day, check-out day and nights as the home shows them.
    std::string stayShown(const quelvo::HomeBookingViewController& home) {
        // Reads check-in, check-out and nights, for example "Thứ Hai, 10/03/2025 → Thứ Ba,
        // 11/03/2025, 1 đêm".
        return text(home.checkInDateLabel) + " → " + text(home.checkOutTitleLabel) + ", " + text(home.nightsCountLabel);
    }
    void pickCheckIn(const std::string& day) {
        // Each ASSERT in this void helper returns only from the helper, so the calling test goes
        // on after a failed step.
        ASSERT_TRUE(tap("Nhận phòng"));
        // Calendar days are tapped by their "yyyy-MM-dd" identifiers. The helper leaves the
        // stay-length picker open for the caller to pick nights or close.
        ASSERT_TRUE(tapIdentifier(day));
        ASSERT_TRUE(tap("Xong"));
        ASSERT_TRUE(driver.findByText("Chọn số đêm")) << "the stay-length picker follows the calendar at once";
    }
};

TEST_F(BookingHome, StartsWithTodayForOneNightAndTheFirstHotel) {
    auto home = openHome();
    EXPECT_EQ(stayShown(*home), "Thứ Hai, 10/03/2025 → Thứ Ba, 11/03/2025, 1 đêm");
    EXPECT_EQ(text(home->destinationValueLabel), "Khách sạn Sông Hàn Đà Nẵng");
    EXPECT_EQ(text(home->roomGuestSummaryLabel), "1 phòng, 1 người lớn, 0 trẻ em") << "the scene's own text";
    // The body carries exactly five keys, with dates written as yyyy-MM-dd.
    EXPECT_EQ(search(), (json{{"hotelCode", "KS-DN-SONGHAN"}, {"dayIn", "2025-03-10"}, {"dayOut", "2025-03-11"},
                              {"countGuest", 1}, {"countRoom", 1}}));
}

TEST_F(BookingHome, PickersChangeTheDestinationAndGuestsAndCloseChangesNothing) {
    auto home = openHome();
    ASSERT_TRUE(tap("Khách sạn Sông Hàn Đà Nẵng"));
    // Opening the destination picker and closing it must keep the current hotel.
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_EQ(text(home->destinationValueLabel), "Khách sạn Sông Hàn Đà Nẵng");
    ASSERT_TRUE(tap("Khách sạn Sông Hàn Đà Nẵng"));
    ASSERT_TRUE(tap("Khu nghỉ dưỡng Biển Xanh Nha Trang"));
    EXPECT_EQ(text(home->destinationValueLabel), "Khu nghỉ dưỡng Biển Xanh Nha Trang");

    ASSERT_TRUE(tap("Số phòng và khách"));
    // Starting from 1/1/0, a room raises adults to two to match. Then one adult makes three, and
    // two children make two, which gives "2 phòng, 3 người lớn, 2 trẻ em".
    for (const char* button : {"increaseRoom", "increaseAdult", "increaseChild", "increaseChild"})
        ASSERT_TRUE(tapIdentifier(button));
    ASSERT_TRUE(tap("Xong"));
    EXPECT_EQ(text(home->roomGuestSummaryLabel), "2 phòng, 3 người lớn, 2 trẻ em");
    ASSERT_TRUE(tap("Số phòng và khách"));
    ASSERT_TRUE(tapIdentifier("increaseRoom"));
    // Adding a room and then closing must leave the summary as it was.
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_EQ(text(home->roomGuestSummaryLabel), "2 phòng, 3 người lớn, 2 trẻ em");

    auto body = search();
    EXPECT_EQ(body["hotelCode"], "KS-NT-BIENXANH");
    // countGuest counts adults only: 3, not 3 + 2.
    EXPECT_EQ(body["countGuest"], 3) << "children are not counted";
    EXPECT_EQ(body["countRoom"], 2);
}

// The stay shown is always the stay sent, and check-out always follows check-in.
TEST_F(BookingHome, ANewCheckInDayCountsOnlyOnceTheStayLengthIsChosen) {
    auto home = openHome();
    // Closing the stay-length picker after choosing the 14th must not move the stay or the search
    // dates.
    pickCheckIn("2025-03-14");
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_EQ(stayShown(*home), "Thứ Hai, 10/03/2025 → Thứ Ba, 11/03/2025, 1 đêm");
    auto body = search();
    EXPECT_EQ(body["dayIn"], "2025-03-10");
    EXPECT_EQ(body["dayOut"], "2025-03-11");

    pickCheckIn("2025-03-14");
    // Three nights from Friday 14/03 gives check-out Monday 17/03, and search() sends dayOut
    // 2025-03-17.
    ASSERT_TRUE(tap("3 đêm"));
    ASSERT_TRUE(tap("Xong"));
    EXPECT_EQ(stayShown(*home), "Thứ Sáu, 14/03/2025 → Thứ Hai, 17/03/2025, 3 đêm");
    body = search();
    EXPECT_EQ(body["dayIn"], "2025-03-14");
    EXPECT_EQ(body["dayOut"], "2025-03-17");

    // A calendar closed without a day leaves everything too.
    ASSERT_TRUE(tap("Nhận phòng"));
    ASSERT_TRUE(tapIdentifier("close"));
    // Closing the calendar without a day dismisses it and keeps the 14 to 17 stay.
    EXPECT_FALSE(hostScreen->presentedViewController());
    EXPECT_EQ(stayShown(*home), "Thứ Sáu, 14/03/2025 → Thứ Hai, 17/03/2025, 3 đêm");
}

TEST_F(BookingHome, WithoutAHotelListTheSearchStillOpensTheRoomList) {
    // The hotel list fails with 500 and the search answers 400 with "{}".
    server().injectFault("/booking/hotels", devserver::Fault{.status = 500});
    server().injectFault("/booking/hotels/search", devserver::Fault{.status = 400, .body = "{}"});
    auto home = openHome();
    EXPECT_EQ(text(home->destinationValueLabel), "");
    ASSERT_TRUE(tap("Tìm kiếm"));
    auto list = std::dynamic_pointer_cast<quelvo::ListRoomlViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    // The room list opens with no hotel and an empty table, and the search sends hotelCode as an
    // empty string.
    EXPECT_FALSE(list->hotel) << "the failed search";
    EXPECT_EQ(list->hotelTable.lock()->numberOfRows(0), 0);
    EXPECT_EQ(json::parse(lastRequest("/booking/hotels/search").body)["hotelCode"], "");
}

TEST_F(BookingHome, TheHotelListLocksTheScreenUntilItsAnswerIsShown) {
    // The first list request is held until releaseHeld. The scene is pushed without settling and
    // one loop turn runs, so the request is in flight.
    server().injectFault("/booking/hotels", devserver::Fault{.times = 1, .held = true});
    auto home = scene<quelvo::HomeBookingViewController>("HomeBookingViewController");
    navigation->pushViewController(home, false);
    loop().runOneTurn();
    // This calls the driver directly because the tap is expected to fail while the list loads.
    EXPECT_FALSE(driver.tap("Tìm kiếm")) << "locked while the list loads";
    server().releaseHeld();
    settle();
    EXPECT_EQ(text(home->destinationValueLabel), "Khách sạn Sông Hàn Đà Nẵng");
    ASSERT_TRUE(tap("Tìm kiếm"));
    // After release and settle, exactly one search request is sent.
    EXPECT_EQ(requestsTo("/booking/hotels/search"), 1);
}

TEST_F(BookingHome, BannerBlocksShowTheCachedBannersOfTheirPositions) {
    quelvo::BannerData banner;
    banner.ID = 61;
    // Two banners with ID 61 are cached in the shared CommonService before the home opens. The
    // promotions block shows both of them.
    quelvo::CommonService::shared().setBanners({banner, banner});
    auto home = openHome();
    auto promotions = home->promotionsView.lock();
    auto popular = home->popularDestinationsView.lock();
    EXPECT_EQ(promotions->labelTitle()->text(), "Ưu đãi");
    EXPECT_EQ(popular->labelTitle()->text(), "Điểm đến phổ biến");
    EXPECT_EQ(promotions->collectionView()->numberOfItems(0), 2);
    EXPECT_EQ(popular->collectionView()->numberOfItems(0), 0) << "nothing cached for position 7";
}

TEST_F(BookingHome, BothHistoryControlsOpenTheHistory) {
    ASSERT_TRUE(signIn());
    openHome();
    // Each control must open the history, which is popped before the next control is tried.
    for (const char* control : {"Lịch sử", "Đặt phòng của tôi"}) {
        ASSERT_TRUE(tap(control)) << control;
        EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::HistoryBookingViewController>(navigation->topViewController()));
        navigation->popViewController(false);
        settle();
    }
    // The back control returns to the host screen that pushed the home.
    ASSERT_TRUE(tapIdentifier("back"));
    EXPECT_EQ(navigation->topViewController(), hostScreen);
}

}  // namespace
}  // namespace bookingtest
