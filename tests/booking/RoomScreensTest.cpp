// The room list, its room rows and the room detail they open.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/ViewControllers/Booking/BookingPaymentViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/ListRoomlViewController.hpp"
#include "Quelvo/ViewControllers/Booking/RoomInfoViewController.hpp"
#include "Quelvo/ViewControllers/Booking/Stay.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TextView.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

namespace bookingtest {
namespace {

using quelvo::BookingInfo;
using quelvo::GuestSelection;
using quelvo::Room;

// Builds a Room with a fixed kind, codes and amenities. Only the type, price and images vary.
Room room(const std::string& type, std::optional<double> price, std::vector<std::string> image = {}) {
    Room made;
    made.roomType = type;
    made.roomKind = "Giường đôi";
    made.roomTypeCode = 1101;
    made.roomKindCode = 1;
    made.price = price;
    made.image = std::move(image);
    made.roomConvinient = "Wifi miễn phí, điều hoà";
    return made;
}

// 10/03/2025 for `nights` nights at the Sông Hàn, with the guests given.
BookingInfo stateOf(int64_t nights, GuestSelection guests, std::vector<Room> rooms) {
    // The hotel answer carries the given rooms, and the stay starts at mondayMorning, which the
    // fixture's clock also uses. The destination's third field is the image host that room
    // pictures resolve against.
    quelvo::Hotel hotel;
    hotel.availableRoom = std::move(rooms);
    auto stay = quelvo::Stay::make(foundation::Date(mondayMorning), nights);
    quelvo::BookingHotel destination{"KS-DN-SONGHAN", "Khách sạn Sông Hàn Đà Nẵng",
                                     "https://uat.quelvo.example/static/hotels/"};
    return BookingInfo::make(*stay, destination, guests, hotel);
}

class RoomScreens : public BookingScreens {
protected:
    // Both fields are set before the push, so they are in place when the screen first appears.
    std::shared_ptr<quelvo::ListRoomlViewController> openList(const std::optional<BookingInfo>& info,
                                                              std::optional<quelvo::Hotel> hotel) {
        auto list = scene<quelvo::ListRoomlViewController>("ListRoomlViewController");
        list->hotel = std::move(hotel);
        list->bookingInfo = info;
        push(list);
        return list;
    }
    std::shared_ptr<quelvo::HotelCell> cell(const quelvo::ListRoomlViewController& list, int row) {
        // Rows are in section 0. The cast gives null when the row is not a HotelCell, which
        // rowText shows as "<no cell>".
        return std::dynamic_pointer_cast<quelvo::HotelCell>(list.hotelTable.lock()->cellForRow({row, 0}));
    }
    std::string rowText(const std::shared_ptr<quelvo::HotelCell>& row) {
        if (!row) return "<no cell>";
        // The five fields are joined with " | ". A gone label shows as "<gone>".
        return text(row->lblHeader) + " | " + text(row->lblTotalPerson) + " | " + text(row->lblType) + " | " +
               row->txtDescription.lock()->text() + " | " + text(row->lblTotalAmount);
    }
    bool tapBook(const quelvo::ListRoomlViewController& list, int row) {
        auto shown = cell(list, row);
        return shown && tap(shown->buttBookingHotel.lock());
    }
    // Adds a tap on a view. The using declaration keeps the fixture's tap by text visible, since
    // this overload would otherwise hide it.
    bool tap(const std::shared_ptr<ui::View>& view) {
        bool tapped = driver.tap(view) != nullptr;
        settle();
        return tapped;
    }
    using BookingScreens::tap;
};

// Guests {2, 4, 1} means 2 rooms, 4 adults and 1 child, shown as "3 2 4" alongside the 3 nights.
// The header constant 47 + 44 is the window's top safe-area inset plus 44.
TEST_F(RoomScreens, ListShowsTheStayAndOneRowPerRoomInAnswerOrder) {
    auto info = stateOf(3, {2, 4, 1}, {room("Phòng Superior", 1'500'000, {"song-han/phòng 1.png"}),
                                     room("Phòng Deluxe", std::nullopt), Room{}});
    auto list = openList(info, info.hotel);
    EXPECT_EQ(text(list->lblHeader), "KHÁCH SẠN SÔNG HÀN ĐÀ NẴNG");
    EXPECT_TRUE(shows("Khách sạn Sông Hàn Đà Nẵng")) << "the section header keeps the name as it is";
    EXPECT_EQ(text(list->numberOfNightLabel) + " " + text(list->numberOfRoomLabel) + " " + text(list->numberAdultLabel),
              "3 2 4");
    EXPECT_EQ(list->headerHeightConstraint.lock()->constant(), 47 + 44);
    ASSERT_EQ(list->hotelTable.lock()->numberOfRows(0), 3);
    // Prices use dot grouping with " đ". A room with no price leaves the amount empty, and Room{}
    // shows "_" for its type and empty texts.
    EXPECT_EQ(rowText(cell(*list, 0)), "Phòng Superior | 4 người lớn, 1 trẻ em | Giường đôi | Wifi miễn phí, điều hoà | 1.500.000 đ");
    EXPECT_EQ(rowText(cell(*list, 1)), "Phòng Deluxe | 4 người lớn, 1 trẻ em | Giường đôi | Wifi miễn phí, điều hoà | ");
    EXPECT_EQ(rowText(cell(*list, 2)), "_ | 4 người lớn, 1 trẻ em |  |  | ");

    // The picture's path is escaped, resolved against the hotel's image host and fetched from there.
    EXPECT_TRUE(waitFor([&] { return requestsTo("/static/hotels/song-han/ph%C3%B2ng%201.png") == 1; }));
}

// With no hotel answer the table has no rows. With no booking info the counts fall back to 1 each
// and the header is empty.
TEST_F(RoomScreens, ListWithoutAnAnswerOrASearchShowsNoRooms) {
    auto empty = stateOf(1, {}, {});
    auto list = openList(empty, std::nullopt);
    EXPECT_EQ(list->hotelTable.lock()->numberOfRows(0), 0);
    EXPECT_TRUE(shows("Khách sạn Sông Hàn Đà Nẵng")) << "the section header stays";
    navigation->popViewController(false);

    auto answer = stateOf(1, {}, {room("Phòng Superior", 900'000)}).hotel;
    auto blind = openList(std::nullopt, answer);
    EXPECT_EQ(text(blind->numberOfNightLabel) + text(blind->numberOfRoomLabel) + text(blind->numberAdultLabel), "111");
    EXPECT_EQ(text(blind->lblHeader), "");
    ASSERT_EQ(blind->hotelTable.lock()->numberOfRows(0), 1);
    // Without booking info the single row is not a HotelCell, so the book button is not shown.
    EXPECT_FALSE(cell(*blind, 0)) << "a plain row, without picture, texts or book button";
    EXPECT_FALSE(shows("Đặt phòng"));
}

// Eight rooms give more rows than fit, so reaching row 7 needs a scroll. Its amount 1,000,000 + 7
// reads "1.000.007 đ".
TEST_F(RoomScreens, ReusedRowsDropTheirTextsButKeepTheButtonTitle) {
    std::vector<Room> rooms;
    for (int i = 0; i < 8; ++i) rooms.push_back(room("Phòng " + std::to_string(i), 1'000'000 + i));
    auto info = stateOf(1, {}, rooms);
    auto list = openList(info, info.hotel);
    auto first = cell(*list, 0);
    // Reuse clears every text and the room. The button's title is back after the next layout.
    first->prepareForReuse();
    EXPECT_EQ(rowText(first), " |  |  |  | ");
    EXPECT_FALSE(first->room);
    first->layoutIfNeeded();
    EXPECT_EQ(first->buttBookingHotel.lock()->currentTitle(), "Đặt phòng");

    ASSERT_TRUE(ui::testing::scrollToEnd(driver, list->hotelTable.lock()));
    settle();
    auto last = cell(*list, 7);
    EXPECT_EQ(text(last->lblHeader), "Phòng 7");
    EXPECT_EQ(text(last->lblTotalAmount), "1.000.007 đ");
}

// Book on row 2, close, book on row 0, confirm: the form gets row 0's room and the same search.
TEST_F(RoomScreens, BookButtonsOpenTheDetailOfTheirRowAndDonePushesTheForm) {
    // 2 nights and 2 rooms at 1,200,000 give 2,400,000 on the second price label and 2 × 2,400,000
    // = 4,800,000 in total.
    auto info = stateOf(2, {2, 3, 1}, {room("Phòng A", 1'200'000), room("Phòng B", 1'300'000), room("Phòng C", 1'400'000)});
    auto list = openList(info, info.hotel);
    ASSERT_TRUE(tapBook(*list, 2));
    auto detail = std::dynamic_pointer_cast<quelvo::RoomInfoViewController>(list->presentedViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->room->roomType, "Phòng C");
    // Closing dismisses the detail without pushing anything, so the list stays on top.
    ASSERT_TRUE(tapIdentifier("close"));
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), list);

    ASSERT_TRUE(tapBook(*list, 0));
    detail = std::dynamic_pointer_cast<quelvo::RoomInfoViewController>(list->presentedViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(text(detail->hotelNameLabel), "Khách sạn Sông Hàn Đà Nẵng");
    EXPECT_EQ(text(detail->guestLabel), "3 người lớn, 1 trẻ em");
    EXPECT_EQ(text(detail->numberOfRoom), "2");
    EXPECT_EQ(text(detail->roomKindLabel), "Giường đôi");
    EXPECT_EQ(text(detail->numberOfNightss), "10-03-2025 - 12-03-2025");
    EXPECT_EQ(text(detail->priceRoomLabel), "1.200.000 đ");
    EXPECT_EQ(text(detail->priceRoomForOneNightLabel), "2.400.000 đ");
    EXPECT_EQ(text(detail->totalMoneyLabel), "4.800.000 đ");

    // Continuing dismisses the detail and pushes the form. The stack then holds the host screen,
    // the list and the form.
    ASSERT_TRUE(tap("Tiếp tục"));
    EXPECT_FALSE(list->presentedViewController());
    auto form = std::dynamic_pointer_cast<quelvo::BookingPaymentViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->room->roomType, "Phòng A");
    EXPECT_EQ(form->bookingInfo->guest, (GuestSelection{2, 3, 1}));
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the list stays below the form";

    ASSERT_TRUE(tapIdentifier("back"));
    ASSERT_EQ(navigation->topViewController(), list);
    ASSERT_TRUE(tap("Đổi tìm kiếm"));
    EXPECT_EQ(navigation->topViewController(), hostScreen) << "each back control pops one screen";
}

// Each case shows a fallback when part of the state is missing. With no search it shows one adult,
// one room and no dates, so the totals equal the unit price. With no price both totals show "0 đ".
// With zero nights the totals are "0 đ" while the dates still span one day. With no check-out,
// 500,000 counts for one night and one room.
TEST_F(RoomScreens, DetailFallsBackToOneRoomOneAdultAndOneNight) {
    struct Case {
        const char* what;
        std::optional<BookingInfo> info;
        std::optional<Room> room;
        // guests, rooms, stay, unit, stay price, total
        std::vector<std::string> expected;
    };
    auto withoutGuest = stateOf(2, {}, {});
    withoutGuest.guest.reset();
    auto noNights = stateOf(1, {2, 2, 0}, {});
    noNights.numberOfNight = 0;
    auto noCheckOut = stateOf(1, {}, {});
    noCheckOut.checkOutDate.reset();
    const std::vector<Case> cases = {
        {"no search", std::nullopt, room("A", 1'200'000),
         {"1 người lớn, 0 trẻ em", "1", " - ", "1.200.000 đ", "1.200.000 đ", "1.200.000 đ"}},
        {"no guests", withoutGuest, room("A", 1'200'000),
         {"1 người lớn, 0 trẻ em", "1", "10-03-2025 - 12-03-2025", "1.200.000 đ", "2.400.000 đ", "2.400.000 đ"}},
        {"no price", stateOf(2, {2, 2, 0}, {}), room("A", std::nullopt),
         {"2 người lớn, 0 trẻ em", "2", "10-03-2025 - 12-03-2025", "", "0 đ", "0 đ"}},
        {"no nights", noNights, room("A", 1'200'000),
         {"2 người lớn, 0 trẻ em", "2", "10-03-2025 - 11-03-2025", "1.200.000 đ", "0 đ", "0 đ"}},
        {"no check-out", noCheckOut, room("A", 500'000),
         {"1 người lớn, 0 trẻ em", "1", "10-03-2025 - ", "500.000 đ", "500.000 đ", "500.000 đ"}},
    };
    for (const auto& c : cases) {
        auto detail = scene<quelvo::RoomInfoViewController>("RoomInfoViewController");
        detail->bookingInfo = c.info;
        detail->room = c.room;
        int done = 0;
        // Adding 1 while the detail is still presented and 100 otherwise means done == 1 only for
        // a single call made before the dismissal.
        detail->onDone = [&] { done += detail->presentingViewController() ? 1 : 100; };
        present(detail);
        std::vector<std::string> shown = {text(detail->guestLabel),        text(detail->numberOfRoom),
                                          text(detail->numberOfNightss),   text(detail->priceRoomLabel),
                                          text(detail->priceRoomForOneNightLabel), text(detail->totalMoneyLabel)};
        EXPECT_EQ(shown, c.expected) << c.what;
        ASSERT_TRUE(tap("Tiếp tục"));
        EXPECT_EQ(done, 1) << "once, before the detail slides away";
    }
}

}  // namespace
}  // namespace bookingtest
