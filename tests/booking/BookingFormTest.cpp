// The booking form, the body it sends and what follows: the failure popup or the success screen.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/ViewControllers/Booking/BookingPaymentViewController.hpp"
#include "Quelvo/ViewControllers/Booking/BookingSuccessViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HomeBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/layout/Constraint.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

namespace bookingtest {
namespace {

using nlohmann::json;
using quelvo::BookingInfo;
using quelvo::GuestSelection;
using quelvo::Room;

// The Sông Hàn's Superior double room, which takes two adults.
Room superior(std::optional<double> price = 950'000) {
    Room room;
    room.roomType = "Phòng Superior";
    room.roomKind = "Giường đôi";
    room.roomTypeCode = 1101;
    room.roomKindCode = 1;
    room.price = price;
    return room;
}

// Builds a search for the Sông Hàn hotel: a Stay from mondayMorning lasting the given nights. make
// needs a selection, so it gets the default when none is given. guest is then set to the optional
// itself, so a missing selection stays empty.
BookingInfo stayOf(int64_t nights, std::optional<GuestSelection> guests) {
    auto info = BookingInfo::make(*quelvo::Stay::make(foundation::Date(mondayMorning), nights),
                                  quelvo::BookingHotel{"KS-DN-SONGHAN", "Khách sạn Sông Hàn Đà Nẵng"},
                                  guests.value_or(GuestSelection()), std::nullopt);
    info.guest = guests;
    return info;
}

class BookingForm : public BookingScreens {
protected:
    // Either argument may be empty; the form shows whatever these fields hold.
    std::shared_ptr<quelvo::BookingPaymentViewController> openForm(std::optional<Room> room,
                                                                   std::optional<BookingInfo> info) {
        auto form = scene<quelvo::BookingPaymentViewController>("BookingPaymentViewController");
        form->room = std::move(room);
        form->bookingInfo = std::move(info);
        push(form);
        return form;
    }
    bool book() { return tap("Xác nhận đặt phòng"); }
    // Parses the last body sent to the create path without exceptions: a body that is not JSON
    // yields a discarded value instead of throwing.
    json lastBody() { return json::parse(lastRequest("/booking/hotels/create").body, nullptr, false); }
    // Null when the top screen is not a T, so tests use it as a yes/no check of which screen
    // shows.
    template <typename T>
    std::shared_ptr<T> top() const {
        return std::dynamic_pointer_cast<T>(navigation->topViewController());
    }
    // The controller presented over the window's root; null when nothing is presented or it is not
    // a CommonPopup.
    std::shared_ptr<quelvo::CommonPopup> popup() const {
        return std::dynamic_pointer_cast<quelvo::CommonPopup>(window->rootViewController()->presentedViewController());
    }
};

TEST_F(BookingForm, ShowsTheStayTheRoomAndTheSignedInCustomer) {
    ASSERT_TRUE(signIn());
    // GuestSelection lists rooms, adults, children, so {1, 2, 1} is one room, two adults, one
    // child. The total is price × nights × rooms: 1,200,000 × 2 × 1 = 2,400,000. The room price
    // stays per night, and the two price formats differ by the space before đ.
    auto form = openForm(superior(1'200'000), stayOf(2, GuestSelection{1, 2, 1}));
    std::vector<std::string> shown;
    for (const auto& label : {form->hotelNamLabel, form->roomTypeTitleLabel, form->numberOfNightsLabel,
                              form->numberOfRoomsLabel, form->numberOfGuestLabel, form->roomKindLabel, form->dayInLabel,
                              form->dayOutLabel, form->guestNameLabel, form->nameLabel, form->phoneLabel,
                              form->emailLabel, form->roomTypeLabel, form->roomPriceLabel, form->totalPriceBlackLabel,
                              form->totalPriceBlueLabel, form->roomRuleLabel})
        shown.push_back(text(label));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Khách sạn Sông Hàn Đà Nẵng", "Phòng Superior", "2 đêm", "1 phòng", "2 người lớn", "Giường đôi",
                         "10-03-2025 (15:00 - 03:00)", "12-03-2025 (trước 11:00)", "Nguyễn Văn An", "Nguyễn Văn An",
                         "0901234567", "nguyen.van.an@example.com", "Phòng Superior", "1.200.000đ", "2.400.000 đ",
                         "2.400.000 đ",
                         "Áp dụng chính sách hủy phòng\nMiễn phí hủy trước 10-03-2025 14:00. Nếu hủy hoặc sửa đổi sau "
                         "12-03-2025 14:01, phí hủy đặt phòng sẽ được tính."}));
    EXPECT_EQ(form->headerHeightConstraint.lock()->constant(), 47 + 44);
    ASSERT_TRUE(driver.tap(form->nameLabel.lock()));
    settle();
    EXPECT_EQ(navigation->topViewController(), form) << "the contact details lead nowhere";
}

TEST_F(BookingForm, WithoutARoomOrASearchItStillBooksOneRoom) {
    ASSERT_TRUE(signIn());
    // With neither room nor search the form falls back to one night, one room and one adult. The
    // date part before the check-in hours is empty, and the single entry sent carries price 0 and
    // an empty room type name.
    auto form = openForm(std::nullopt, std::nullopt);
    EXPECT_EQ(text(form->totalPriceBlackLabel), "0 đ");
    EXPECT_EQ(text(form->roomPriceLabel), "");
    EXPECT_EQ(text(form->dayInLabel), " (15:00 - 03:00)");
    EXPECT_EQ(text(form->numberOfNightsLabel) + ", " + text(form->numberOfRoomsLabel) + ", " + text(form->numberOfGuestLabel),
              "1 đêm, 1 phòng, 1 người lớn");
    ASSERT_TRUE(book());
    auto details = lastBody()["roomDetails"];
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]["adult"], 1);
    EXPECT_EQ(details[0]["child"], 1) << "one child when there is no search";
    EXPECT_EQ(details[0]["price"], 0.0);
    EXPECT_EQ(details[0]["roomTypeName"], "");
}

TEST_F(BookingForm, TheBodyCarriesTheContactTheDaysAndOneEntryPerRoom) {
    ASSERT_TRUE(signIn());
    // Two rooms give two entries that differ only in adult and child counts. Each entry carries
    // the nightly price, not the total. roomKindName is empty although the room has a kind name.
    openForm(superior(), stayOf(2, GuestSelection{2, 3, 1}));
    ASSERT_TRUE(book());
    json entry = {{"arrivalDate", "2025-03-10"}, {"arrivalTime", "14:00"}, {"checkoutDate", "2025-03-12"},
                  {"price", 950000.0},         {"roomKind", 1},          {"roomKindName", ""},
                  {"roomType", 1101},          {"roomTypeName", "Phòng Superior"}};
    json first = entry, second = entry;
    first.update({{"adult", 2}, {"child", 1}});
    second.update({{"adult", 1}, {"child", 0}});
    EXPECT_EQ(lastBody(), (json{{"bookingName", "Nguyễn Văn An"},
                                {"arrivalDate", "2025-03-10"},
                                {"checkoutDate", "2025-03-12"},
                                {"contact", "0901234567"},
                                {"note", ""},
                                {"email", "nguyen.van.an@example.com"},
                                {"roomDetails", {first, second}}}));
    EXPECT_TRUE(top<quelvo::BookingSuccessViewController>());
}

// Every guest chosen is placed in some room: twos first, children spread from the first room on.
TEST_F(BookingForm, GuestsAreSplitOverTheRoomsWithoutLosingAny) {
    ASSERT_TRUE(signIn());
    struct Case {
        GuestSelection guests;
        const char* expected;
    };
    // Traced for {4, 6, 3}: each of the 4 rooms gets one adult and the 2 spare adults go to the
    // first two rooms, giving 2,2,1,1. The 3 children go one per room from the first, giving
    // 1,1,1,0. With 5 children over 2 rooms the first room takes the extra one, giving 3,2.
    const std::vector<Case> cases = {
        {{1, 1, 0}, "1 / 0"},
        {{1, 2, 0}, "2 / 0"},
        {{2, 3, 1}, "2,1 / 1,0"},
        {{4, 8, 0}, "2,2,2,2 / 0,0,0,0"},
        {{8, 8, 0}, "1,1,1,1,1,1,1,1 / 0,0,0,0,0,0,0,0"},
        {{3, 4, 0}, "2,1,1 / 0,0,0"},
        {{4, 6, 3}, "2,2,1,1 / 1,1,1,0"},
        {{2, 2, 5}, "1,1 / 3,2"},
    };
    for (const auto& c : cases) {
        openForm(superior(), stayOf(1, c.guests));
        ASSERT_TRUE(book());
        std::string adults, children;
        auto body = lastBody();
        for (const auto& entry : body["roomDetails"]) {
            adults += (adults.empty() ? "" : ",") + entry["adult"].dump();
            children += (children.empty() ? "" : ",") + entry["child"].dump();
        }
        EXPECT_EQ(adults + " / " + children, c.expected) << c.guests.rooms << " rooms, " << c.guests.adults << " adults";
        EXPECT_TRUE(top<quelvo::BookingSuccessViewController>()) << "accepted";
        // Returning to the host screen each round lets the next case open a fresh form on a short
        // stack.
        navigation->popToViewController(hostScreen, false);
        settle();
    }
}

TEST_F(BookingForm, OnlyA2xxTextIsAnAcceptedBooking) {
    ASSERT_TRUE(signIn());
    struct Case {
        const char* what;
        devserver::Fault fault;
        bool accepted;
    };
    // Acceptance needs a 2xx status and a body that decodes as a JSON string, even the empty one.
    // A text with 400 or 500 is refused, and so is an object with 200.
    const std::vector<Case> cases = {
        {"refused", {.status = 400, .body = "\"Phòng đã hết\""}, false},
        {"a server error with a text", {.status = 500, .body = "\"OK\""}, false},
        {"an object instead of a text", {.status = 200, .body = "{\"Message\":\"OK\"}"}, false},
        {"the empty text", {.status = 200, .body = "\"\""}, true},
    };
    for (const auto& c : cases) {
        server().injectFault("/booking/hotels/create", c.fault);
        auto form = openForm(superior(), stayOf(1, GuestSelection{}));
        // Counting before the tap shows each tap sends exactly one request.
        int before = requestsTo("/booking/hotels/create");
        ASSERT_TRUE(book());
        EXPECT_EQ(requestsTo("/booking/hotels/create"), before + 1);
        if (c.accepted) {
            EXPECT_TRUE(top<quelvo::BookingSuccessViewController>()) << c.what;
        } else {
            EXPECT_EQ(navigation->topViewController(), form) << c.what;
            EXPECT_TRUE(shows(quelvo::BookingPaymentViewController::failureMessage)) << c.what;
            // After OK the form still works: a second tap sends a second request, fails the same
            // way under the same fault, and its popup is dismissed too.
            ASSERT_TRUE(tap("OK"));
            EXPECT_FALSE(popup());
            ASSERT_TRUE(book()) << "the form takes a second try";
            EXPECT_EQ(requestsTo("/booking/hotels/create"), before + 2);
            ASSERT_TRUE(tap("OK"));
        }
        // Faults are cleared and the stack returned to the host so each case starts from the same
        // state.
        server().clearFaults();
        navigation->popToViewController(hostScreen, false);
        settle();
    }
}

// With no signed-in customer the contact labels stay empty, and the failure is shown without
// calling the server.
TEST_F(BookingForm, NobodySignedInSendsNothingAndShowsTheFailure) {
    auto form = openForm(superior(), stayOf(1, GuestSelection{}));
    ASSERT_TRUE(book());
    EXPECT_TRUE(shows(quelvo::BookingPaymentViewController::failureMessage));
    EXPECT_EQ(requestsTo("/booking/hotels/create"), 0);
    EXPECT_EQ(text(form->nameLabel) + text(form->phoneLabel) + text(form->emailLabel), "");
}

// The success total is price × nights × rooms: 500,000 × 3 × 2 = 3,000,000. A missing room counts
// as price 0. A missing search counts as one night and one room, giving 500,000. A missing guest
// selection counts as one room, giving 500,000 × 2. Zero nights gives 0.
TEST_F(BookingForm, SuccessShowsTheTotalOfTheStay) {
    struct Case {
        std::optional<Room> room;
        std::optional<BookingInfo> info;
        const char* total;
    };
    auto noNights = stayOf(1, GuestSelection{2, 2, 0});
    noNights.numberOfNight = 0;
    const std::vector<Case> cases = {
        {superior(500'000), stayOf(3, GuestSelection{2, 2, 0}), "3.000.000 đ"},
        {superior(1'200'000), stayOf(2, GuestSelection{}), "2.400.000 đ"},
        {std::nullopt, stayOf(3, GuestSelection{2, 2, 0}), "0 đ"},
        {superior(500'000), std::nullopt, "500.000 đ"},
        {superior(500'000), stayOf(2, std::nullopt), "1.000.000 đ"},
        {superior(500'000), noNights, "0 đ"},
    };
    for (const auto& c : cases) {
        auto success = scene<quelvo::BookingSuccessViewController>("BookingSuccessViewController");
        success->room = c.room;
        success->bookingInfo = c.info;
        push(success);
        EXPECT_EQ(text(success->totalMoneyLabel), c.total);
        navigation->popViewController(false);
        settle();
    }
}

// With no booking home on the stack, the back-to-booking button leaves the screen in place. Each
// history tap pushes a new history screen that back pops, so only host and success remain. With
// two booking homes stacked, the button pops to the first, dropping the second home and the
// success screen.
TEST_F(BookingForm, SuccessLeadsBackToTheFirstBookingHomeOrOnToTheHistory) {
    ASSERT_TRUE(signIn());
    auto success = scene<quelvo::BookingSuccessViewController>("BookingSuccessViewController");
    push(success);
    ASSERT_TRUE(tap("Về trang đặt phòng"));
    EXPECT_EQ(navigation->topViewController(), success) << "no booking home on the stack";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tap("Xem lịch sử đặt phòng"));
        auto history = top<quelvo::HistoryBookingViewController>();
        ASSERT_TRUE(history) << "a new history each time";
        ASSERT_TRUE(tapIdentifier("back"));
    }
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    auto firstHome = scene<quelvo::HomeBookingViewController>("HomeBookingViewController");
    auto secondHome = scene<quelvo::HomeBookingViewController>("HomeBookingViewController");
    navigation->setViewControllers({hostScreen, firstHome, secondHome, success}, false);
    settle();
    ASSERT_TRUE(tap("Về trang đặt phòng"));
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{hostScreen, firstHome}));
}

}  // namespace
}  // namespace bookingtest
