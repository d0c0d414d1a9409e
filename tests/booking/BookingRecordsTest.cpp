// The partner's records as the server's answers decode them, and a room's picture address.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Booking/Booking.hpp"
#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "Quelvo/Models/Booking/Hotel.hpp"
#include "Quelvo/Models/Booking/Room.hpp"
#include "tests/shop/ShopTestSupport.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;
using shoptest::decoded;
using shoptest::decodes;

// What one key of an answer fills, after the answer's keys went through the snake-case conversion.
struct KeyCase {
    // A JSON answer holding a single key.
    const char* body;
    // Decodes the body and reports whether one optional member received a value.
    std::function<bool(const std::string&)> filled;
    bool expected;
};

// Makes a KeyCase predicate from a pointer to an optional member of T, decoding the body afresh on
// each call. For example, fills(&Hotel::hotelAddress) checks hotelAddress.
template <typename T, typename M>
std::function<bool(const std::string&)> fills(std::optional<M> T::*member) {
    return [member](const std::string& body) { return (decoded<T>(body).*member).has_value(); };
}

TEST(BookingRecords, KeysMatchAsWrittenAndCamelRecordsAlsoTheirSnakeForms) {
    const std::vector<KeyCase> cases = {
        {R"({"Code":"KS-1"})", fills(&BookingHotel::Code), true},
        {R"({"ImageHost":null})", fills(&BookingHotel::ImageHost), false},
        {R"({"image_host":"https://h/"})", fills(&BookingHotel::ImageHost), false},
        {R"({"hotel_address":"88 Bạch Đằng"})", fills(&Hotel::hotelAddress), true},
        {R"({"hotelAddress":"88 Bạch Đằng"})", fills(&Hotel::hotelAddress), true},
        {R"({"available_room":[]})", fills(&Hotel::availableRoom), true},
        {R"({"Available_Room":[]})", fills(&Hotel::availableRoom), true},
        {R"({"AvailableRoom":[]})", fills(&Hotel::availableRoom), false},
        {R"({"available_room_num":3})", fills(&Room::availableRoomNum), true},
        {R"({"room_convinient":"Wifi"})", fills(&Room::roomConvinient), true},
        {R"({"roomConvenient":"Wifi"})", fills(&Room::roomConvinient), false},
        {R"({"BookingName":"An"})", fills(&Booking::BookingName), true},
        {R"({"booking_name":"An"})", fills(&Booking::BookingName), false},
        {R"({"Partner_Booking_ID":5})", fills(&Booking::PartnerBookingID), false},
        {R"({"partnerBookingID":5})", fills(&Booking::PartnerBookingID), false},
    };
    // Each case decodes its own body, and a failure prints that body.
    for (const auto& c : cases) EXPECT_EQ(c.filled(c.body), c.expected) << c.body;
}

TEST(BookingRecords, AWrongTypeAnywhereFailsTheWholeAnswer) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> decodes;
        const char* body;
        bool ok;
    };
    // The wrappers let three decoders share one std::function column.
    auto hotel = [](const std::string& body) { return decodes<Hotel>(body); };
    auto history = [](const std::string& body) { return decodes<std::vector<Booking>>(body); };
    auto hotels = [](const std::string& body) { return decodes<std::vector<BookingHotel>>(body); };
    const std::vector<Case> cases = {
        {"whole price as a number", hotel, R"({"availableRoom":[{"price":1200000}]})", true},
        {"price as text", hotel, R"({"availableRoom":[{"price":1200000},{"price":"1200000"}]})", false},
        {"type code with a fraction", hotel, R"({"availableRoom":[{"roomTypeCode":1101.5}]})", false},
        {"null picture name", hotel, R"({"availableRoom":[{"image":["a.png",null]}]})", false},
        {"null room", hotel, R"({"availableRoom":[null]})", false},
        {"room as a list", hotel, R"({"availableRoom":[[]]})", false},
        {"empty objects", hotel, R"({"availableRoom":[{}]})", true},
        {"booking ID as text", history, R"([{"ID":"BK-1"},{"ID":"880127"}])", true},
        {"booking ID as a number", history, R"([{"ID":"BK-1"},{"ID":880127}])", false},
        {"status as the number 2", history, R"([{"PartnerBookingStatus":2}])", false},
        {"partner number as text", history, R"([{"PartnerBookingID":"880127"}])", false},
        {"an object for the list", history, R"({"ID":"BK-1"})", false},
        {"unknown keys", hotels, R"([{"Code":"KS","Stars":5,"Rooms":[1]}])", true},
        {"name as a number", hotels, R"([{"Name":1}])", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.body), c.ok) << c.what;

    // An integral JSON number decodes into price as 1200000.0.
    EXPECT_EQ(decoded<Room>(R"({"price":1200000})").price, 1200000.0);
    // The status is kept exactly as sent, "02", with no numeric normalising.
    EXPECT_EQ(decoded<std::vector<Booking>>(R"([{"PartnerBookingStatus":"02"}])")[0].PartnerBookingStatus, "02");
    // An empty object decodes to a default-constructed BookingHotel.
    EXPECT_EQ(decoded<BookingHotel>("{}"), BookingHotel{});
}

TEST(BookingRecords, EncodingWritesOnlyPresentFieldsUnderTheirOwnKeys) {
    Hotel hotel{.hotel = "Khách sạn Sông Hàn",
                .availableRoom = std::vector<Room>{Room{.roomTypeCode = 1101, .price = 950000, .image = {{"a.png"}}}}};
    // Only present fields are written, under the members' own names. The price comes out as the
    // number 950000.0.
    EXPECT_EQ(convertObjectToDictionary(hotel),
              json::parse(R"({"hotel":"Khách sạn Sông Hàn",
                              "availableRoom":[{"roomTypeCode":1101,"price":950000.0,"image":["a.png"]}]})"));
    Booking booking{.ID = "BK-1", .PartnerBookingID = 880127, .PartnerBookingStatus = "2"};
    EXPECT_EQ(convertObjectToDictionary(booking),
              json::parse(R"({"ID":"BK-1","PartnerBookingID":880127,"PartnerBookingStatus":"2"})"));
    // A BookingHotel with no fields encodes as an empty object.
    EXPECT_EQ(convertObjectToDictionary(BookingHotel{}), json::object());
    // Encoding and then decoding must return an equal hotel.
    EXPECT_EQ(decoded<Hotel>(convertObjectToDictionary(hotel).dump()), hotel);
}

TEST(BookingRecords, PictureAddressIsThePathResolvedAgainstTheImageHost) {
    struct Case {
        std::optional<std::string> imageHost;
        std::optional<std::vector<std::string>> image;
        const char* expected;
    };
    using Names = std::vector<std::string>;
    // Each case gives an image host, the room's picture names and the address expected. Only the
    // first name is used, so "other.png" is ignored.
    const std::vector<Case> cases = {
        {"https://img.example/hotels/", Names{"song-han/deluxe.png", "other.png"},
         "https://img.example/hotels/song-han/deluxe.png"},
        // Without its closing slash the host's last segment is a file name, as for any link.
        {"https://img.example/hotels", Names{"deluxe.png"}, "https://img.example/deluxe.png"},
        {"https://img.example/hotels/", Names{"/rooms/a.png"}, "https://img.example/rooms/a.png"},
        {"https://img.example/hotels/", Names{"phòng đôi #1?.png"},
         "https://img.example/hotels/ph%C3%B2ng%20%C4%91%C3%B4i%20%231%3F.png"},
        {"https://img.example/hotels/", Names{"//evil.example/x.png"}, "https://img.example/evil.example/x.png"},
        {"https://img.example/hotels/", Names{"https://evil.example/x.png"},
         "https://img.example/hotels/https%3A//evil.example/x.png"},
        {"https://img.example/hotels/", Names{"../../x.png"}, "https://img.example/x.png"},
        {"https://img.example/hotels/", Names{}, "https://img.example/hotels/"},
        {"https://img.example/hotels/", std::nullopt, "https://img.example/hotels/"},
        {std::nullopt, Names{"a.png"}, ""},
        {"not a url", Names{"a.png"}, ""},
        {"", Names{"https://img.example/a.png"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Room{.image = c.image}.pictureURL(c.imageHost), c.expected)
            << c.imageHost.value_or("(none)") << " + " << (c.image && !c.image->empty() ? c.image->front() : "(none)");
}

}  // namespace
