// The five booking requests against the test server: what each hands on for every outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Booking/BookingService.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"
#include "tests/shop/ShopServerTest.hpp"

namespace {

using namespace quelvo;
using nlohmann::json;

// One booking request, its answer summed up as a short text: "nothing", "3 hotels", "hotel X", …
struct Operation {
    // name appears only in failure messages.
    const char* name;
    // path is the server route that a fault is injected on for this operation.
    const char* path;
    // A body of the answer's type, for the outcomes whose body decodes.
    const char* decodableBody;
    // send issues the request and passes the answer on as a short text.
    std::function<void(std::function<void(std::string)>)> send;
};

// Adapts a text callback into a typed completion. An absent value becomes "nothing"; a present one
// goes through describe, so a list of one BookingHotel becomes "1 hotels".
template <typename T>
std::function<void(std::optional<T>)> summed(std::function<void(std::string)> done,
                                             std::function<std::string(const T&)> describe) {
    return [done = std::move(done), describe = std::move(describe)](std::optional<T> value) {
        done(value ? describe(*value) : "nothing");
    };
}

std::vector<Operation> operations() {
    const json searchBody = {{"hotelCode", "KS-DN-SONGHAN"}, {"dayIn", "2025-03-01"}, {"dayOut", "2025-03-03"},
                             {"countGuest", 2}, {"countRoom", 1}};
    // The order is hotels, search, booking, history, cancellation. Each outcome's expected list is
    // indexed by this order, and later code picks ops[0] to ops[3] by position.
    return {
        {"hotels", "/booking/hotels", R"([{"Code":"X"}])",
         [](auto done) {
             BookingService::requestGetHotels(summed<std::vector<BookingHotel>>(
                 done, [](const auto& list) { return std::to_string(list.size()) + " hotels"; }));
         }},
        {"search", "/booking/hotels/search", R"({"hotel":"X"})",
         [searchBody](auto done) {
             // The search sends the fixed searchBody whatever the outcome. Only the injected fault
             // decides the answer.
             BookingService::requestSearchHotels(
                 searchBody, summed<Hotel>(done, [](const Hotel& hotel) { return "hotel " + hotel.hotel.value_or(""); }));
         }},
        {"booking", "/booking/hotels/create", R"("X")",
         [](auto done) {
             BookingService::requestPaymentBooking(
                 json::object(), summed<std::string>(done, [](const std::string& text) { return "text " + text; }));
         }},
        {"history", "/booking/gets", R"([{"ID":"X"}])",
         [](auto done) {
             BookingService::requestHistoryHotels(summed<std::vector<Booking>>(
                 done, [](const auto& list) { return std::to_string(list.size()) + " bookings"; }));
         }},
        {"cancellation", "/booking/hotels/delete", R"({"Message":"X"})",
         [](auto done) {
             BookingService::requestDeleteBooking(
                 json{{"BookingId", 1}, {"Reason", "Huỷ đặt phòng"}},
                 summed<ResponseMessage>(done, [](const ResponseMessage& m) { return "message " + m.Message.value_or(""); }));
         }},
    };
}

class BookingServiceTest : public shoptest::ShopServerTest {
protected:
    // Sends the request and waits for its one completion; "no answer" or "called twice" when it misbehaves.
    std::string run(const Operation& operation) {
        // The answers vector is captured through a shared_ptr, so the callback shares it with this
        // frame.
        auto answers = std::make_shared<std::vector<std::string>>();
        bool returned = false;
        // A completion that runs before send returns is recorded as "called before returning".
        // That text can never match an expected summary, so a synchronous callback fails the
        // comparison.
        operation.send([answers, &returned](std::string text) {
            answers->push_back(returned ? text : "called before returning");
        });
        returned = true;
        // When no completion arrives within waitFor's limit, the result is "no answer".
        if (!waitFor([&] { return !answers->empty(); })) return "no answer";
        // Running the loop to idle after the first answer lets a second completion arrive, which
        // turns the result into "called twice".
        loop().runUntilIdle();
        return answers->size() == 1 ? answers->front() : "called twice";
    }
};

// Tries every outcome against every operation and compares the summarised answer. The last row is
// the only one where every request succeeds.
TEST_F(BookingServiceTest, EachRequestHandsOnItsAnswerOrItsFallback) {
    ASSERT_TRUE(signIn());
    struct Outcome {
        const char* what;
        std::function<devserver::Fault(const Operation&)> fault;
        // hotels, search, booking, history, cancellation
        std::vector<std::string> expected;
    };
    // The hotels request never reports "nothing": it falls back to an empty list ("0 hotels").
    // Cancellation decodes a message body on 400 and 500 answers but not on 401.
    const std::vector<Outcome> outcomes = {
        {"no answer", [](const Operation&) { return devserver::Fault{.dropConnection = true}; },
         {"0 hotels", "nothing", "nothing", "nothing", "nothing"}},
        {"400 with a body of the answer's type",
         [](const Operation& op) { return devserver::Fault{.status = 400, .body = op.decodableBody}; },
         {"0 hotels", "nothing", "nothing", "nothing", "message X"}},
        {"400 with another body", [](const Operation&) { return devserver::Fault{.status = 400, .body = "<html>"}; },
         {"0 hotels", "nothing", "nothing", "nothing", "nothing"}},
        {"401", [](const Operation& op) { return devserver::Fault{.status = 401, .body = op.decodableBody}; },
         {"0 hotels", "nothing", "nothing", "nothing", "nothing"}},
        // Only a 2xx answer is a success; a refusal's message still reaches the history screen.
        {"500 with a body of the answer's type",
         [](const Operation& op) { return devserver::Fault{.status = 500, .body = op.decodableBody}; },
         {"0 hotels", "nothing", "nothing", "nothing", "message X"}},
        {"200 that does not decode", [](const Operation&) { return devserver::Fault{.status = 200, .body = "{"}; },
         {"0 hotels", "nothing", "nothing", "nothing", "nothing"}},
        {"200 with no body", [](const Operation&) { return devserver::Fault{.status = 200, .body = ""}; },
         {"0 hotels", "nothing", "nothing", "nothing", "nothing"}},
        {"200 with a body of the answer's type",
         [](const Operation& op) { return devserver::Fault{.status = 200, .body = op.decodableBody}; },
         {"1 hotels", "hotel X", "text X", "1 bookings", "message X"}},
    };
    const auto ops = operations();
    for (const auto& outcome : outcomes) {
        for (size_t i = 0; i < ops.size(); ++i) {
            // Faults are cleared before each injection, so only the current operation's path is
            // faulted.
            server().clearFaults();
            server().injectFault(ops[i].path, outcome.fault(ops[i]));
            EXPECT_EQ(run(ops[i]), outcome.expected[i]) << ops[i].name << ", " << outcome.what;
        }
    }
    server().clearFaults();
    server().injectFault("/booking/hotels/create", devserver::Fault{.status = 200, .body = R"({"Message":"ok"})"});
    // A 200 answer whose body is an object, not a JSON string, still yields nothing for the
    // booking request.
    EXPECT_EQ(run(ops[2]), "nothing") << "a booking answer must be one JSON string";
    server().injectFault("/booking/gets", devserver::Fault{.status = 200, .body = "[]"});
    // An empty JSON array decodes as a history with zero entries.
    EXPECT_EQ(run(ops[3]), "0 bookings") << "an empty history is a list, not a failure";
}

// Nobody is signed in at first. Operations 2 to 4 (booking, history, cancellation) are each run
// twice, and all six calls must complete with nothing.
TEST_F(BookingServiceTest, RequestsForTheCustomerAreNotSentWithoutOne) {
    const auto ops = operations();
    for (size_t i = 2; i < ops.size(); ++i) EXPECT_EQ(run(ops[i]), "nothing") << ops[i].name;
    // A record without a token is nobody signed in either.
    UserService::shared().setDataUser(UserData{.ID = 101, .Phone = "0901234567"});
    for (size_t i = 2; i < ops.size(); ++i) EXPECT_EQ(run(ops[i]), "nothing") << ops[i].name;
    // An empty request log proves that none of the six calls reached the server.
    EXPECT_EQ(server().requestLog().size(), 0u);

    // The lists any visitor may read still go out.
    EXPECT_EQ(run(ops[0]), "4 hotels");
    // With no fault injected, the answers come from the test server's own data.
    EXPECT_EQ(run(ops[1]), "hotel Khách sạn Sông Hàn Đà Nẵng");
}

TEST_F(BookingServiceTest, NoCompletionStillSendsTheRequest) {
    ASSERT_TRUE(signIn());
    // A null completion must not stop the request from going out. The wait counts requests on the
    // server instead of answers.
    BookingService::requestGetHotels(nullptr);
    BookingService::requestHistoryHotels(nullptr);
    EXPECT_TRUE(waitFor([&] { return requestsTo("/booking/hotels") == 1 && requestsTo("/booking/gets") == 1; }));
    // Running to idle lets both responses arrive and be handled with no completion set.
    loop().runUntilIdle();
}

// The calls of a booking road, each waited for.
class BookingRoad : public BookingServiceTest {
protected:
    // The nested optional separates "not answered yet" (outer empty) from "answered with nothing"
    // (inner empty). A timeout therefore also returns nothing.
    template <typename T>
    std::optional<T> wait(const std::function<void(BookingService::Completion<T>)>& send) {
        std::optional<std::optional<T>> answer;
        send([&](std::optional<T> value) { answer = std::move(value); });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }
    // A failed history request becomes an empty list.
    std::vector<Booking> history() {
        return wait<std::vector<Booking>>([](auto done) { BookingService::requestHistoryHotels(done); })
            .value_or(std::vector<Booking>{});
    }
    std::optional<std::string> cancel(int64_t id) {
        auto message = wait<ResponseMessage>([id](auto done) {
            BookingService::requestDeleteBooking(json{{"BookingId", id}, {"Reason", "Huỷ đặt phòng"}}, done);
        });
        // Gives nothing when the request fails or the message field is absent.
        return message ? message->Message : std::nullopt;
    }
};

// Runs the whole booking path against the test server, then checks that a second customer cannot
// see or cancel the booking.
TEST_F(BookingRoad, SearchBookListAndCancelOnce) {
    ASSERT_TRUE(signIn());
    auto hotels = wait<std::vector<BookingHotel>>([](auto done) { BookingService::requestGetHotels(done); });
    ASSERT_TRUE(hotels && !hotels->empty());
    const BookingHotel destination = hotels->front();
    EXPECT_EQ(destination.Name, "Khách sạn Sông Hàn Đà Nẵng");

    const json search = {{"hotelCode", destination.Code.value_or("")}, {"dayIn", "2025-03-01"},
                         {"dayOut", "2025-03-03"}, {"countGuest", 3}, {"countRoom", 2}};
    auto hotel = wait<Hotel>([&](auto done) { BookingService::requestSearchHotels(search, done); });
    // The recorded request body must equal the JSON passed in, key for key.
    EXPECT_EQ(json::parse(lastRequest("/booking/hotels/search").body), search) << "the body goes out as given";
    ASSERT_TRUE(hotel && hotel->availableRoom && !hotel->availableRoom->empty());
    EXPECT_TRUE(hotel->hotelAddress) << "filled from hotel_address";
    const Room room = hotel->availableRoom->front();
    EXPECT_TRUE(room.availableRoomNum && room.roomConvinient) << "filled from their snake-case keys";

    // The room's picture comes from the server under the hotel's image host.
    auto view = std::make_shared<ui::ImageView>();
    auto placeholder = std::make_shared<ui::Image>(ui::Size{1, 1});
    // The wait passes once the view's image is something other than the placeholder.
    loadImage(*view, room.pictureURL(destination.ImageHost), placeholder);
    EXPECT_TRUE(waitFor([&] { return view->image() != placeholder; })) << room.pictureURL(destination.ImageHost);

    json entries = json::array();
    // 2 rooms with 3 adults and 1 child split into the entries (2,1) and (1,0). That gives one
    // roomDetails entry per room.
    for (const auto& guests : GuestSelection{.rooms = 2, .adults = 3, .children = 1}.guestsPerRoom())
        entries.push_back({{"adult", guests.adults}, {"child", guests.children}, {"arrivalDate", "2025-03-01"},
                           {"arrivalTime", "14:00"}, {"checkoutDate", "2025-03-03"}, {"price", *room.price},
                           {"roomKind", *room.roomKindCode}, {"roomKindName", ""}, {"roomType", *room.roomTypeCode},
                           {"roomTypeName", *room.roomType}});
    const json booking = {{"bookingName", "Nguyễn Văn An"}, {"arrivalDate", "2025-03-01"},
                          {"checkoutDate", "2025-03-03"}, {"contact", "0901234567"}, {"note", ""},
                          {"email", "nguyen.van.an@example.com"}, {"roomDetails", entries}};
    auto accepted = wait<std::string>([&](auto done) { BookingService::requestPaymentBooking(booking, done); });
    EXPECT_EQ(accepted, "Đặt phòng thành công");

    auto list = history();
    // The new booking is expected first in this customer's history.
    ASSERT_EQ(list.size(), 3u);
    const Booking made = list.front();
    EXPECT_EQ(made.BookingName, "Nguyễn Văn An");
    EXPECT_EQ(made.UserID, 101);
    EXPECT_EQ(made.PartnerBookingStatus, "1");
    ASSERT_TRUE(made.PartnerBookingID);

    // Status "1" becomes "2" after the first cancellation. The second cancellation is refused, but
    // its message still comes back.
    EXPECT_EQ(cancel(*made.PartnerBookingID), "Huỷ đặt phòng thành công");
    EXPECT_EQ(history().front().PartnerBookingStatus, "2");
    EXPECT_EQ(cancel(*made.PartnerBookingID), "Đặt phòng đã được huỷ trước đó") << "the refusal's message comes through";

    // Another customer neither sees nor cancels it.
    ASSERT_TRUE(signIn("0912345678"));
    EXPECT_EQ(history().size(), 1u);
    EXPECT_EQ(cancel(880127), "Không tìm thấy đặt phòng");
}

TEST_F(BookingRoad, TheServerChecksWhoAsksAndWhatIsAsked) {
    // The stored phone is changed while the first customer's token is kept, so the server refuses
    // the history. The request log shows the request was still sent.
    ASSERT_TRUE(signIn());
    // The token of one customer under the name of another.
    auto user = UserService::shared().getDataUser();
    user.Phone = "0912345678";
    UserService::shared().setDataUser(user);
    EXPECT_FALSE(wait<std::vector<Booking>>([](auto done) { BookingService::requestHistoryHotels(done); }));
    EXPECT_EQ(server().requestLog().back().target, "/booking/gets");

    const json good = {{"hotelCode", "KS-HN-HOGUOM"}, {"dayIn", "2025-02-28"}, {"dayOut", "2025-03-01"},
                       {"countGuest", 2}, {"countRoom", 1}};
    // Each variant copies the good body and overwrites only the keys given, using json::update.
    auto with = [&](json change) {
        json body = good;
        body.update(change);
        return body;
    };
    auto search = [&](json body) { return wait<Hotel>([&](auto done) { BookingService::requestSearchHotels(body, done); }); };
    auto rooms = search(good);
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->availableRoom->size(), 3u);
    // Three adults in one room leave only the suite.
    auto suite = search(with({{"countGuest", 3}}));
    ASSERT_TRUE(suite);
    ASSERT_EQ(suite->availableRoom->size(), 1u);
    EXPECT_EQ(suite->availableRoom->front().roomType, "Phòng Suite");
    // These bodies are refused in turn: an empty hotel code, a check-out on the check-in day,
    // 2025-02-29 (not a date in 2025), zero rooms, and a guest count sent as a string.
    for (const json& bad : {with({{"hotelCode", ""}}), with({{"dayOut", "2025-02-28"}}), with({{"dayIn", "2025-02-29"}}),
                            with({{"countRoom", 0}}), with({{"countGuest", "2"}})})
        EXPECT_FALSE(search(bad)) << bad.dump();
}

}  // namespace
