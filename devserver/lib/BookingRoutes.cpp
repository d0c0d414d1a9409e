// The booking partner: hotels, room search, bookings per customer and their cancellation.
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Routes.hpp"
#include "devserver/lib/ShopReply.hpp"

#include <chrono>
#include <cstdio>
#include <regex>

namespace devserver {

namespace {

using json = nlohmann::json;

// Statuses are stored as strings in PartnerBookingStatus, and `cancel` compares the stored value
// with `cancelledStatus` as text.
const char* const cancelledStatus = "2";
const char* const bookedStatus = "1";

// A day written "yyyy-MM-dd" that exists in the calendar.
bool isDay(const std::string& text) {
    // The regex checks only the shape. `year_month_day::ok()` then rejects days the calendar
    // lacks, such as month 13 or February 30.
    static const std::regex pattern(R"(^(\d{4})-(\d{2})-(\d{2})$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    // `stoi` gets only digit groups here, because the regex has already matched them.
    std::chrono::year_month_day date{std::chrono::year(std::stoi(match[1])),
                                     std::chrono::month(static_cast<unsigned>(std::stoi(match[2]))),
                                     std::chrono::day(static_cast<unsigned>(std::stoi(match[3])))};
    return date.ok();
}

// Arrival and departure days; the departure must come after the arrival.
std::pair<std::string, std::string> stayDays(const json& body, const char* inKey, const char* outKey) {
    // Both keys must be present and valid calendar days before they are compared.
    auto dayIn = textField(body, inKey), dayOut = textField(body, outKey);
    if (!dayIn || !dayOut || !isDay(*dayIn) || !isDay(*dayOut)) throw BadRequest("Ngày nhận hoặc trả phòng không hợp lệ");
    // Days written alike compare as text.
    if (*dayOut <= *dayIn) throw BadRequest("Ngày trả phòng phải sau ngày nhận phòng");
    return {*dayIn, *dayOut};
}

// A room as the search answers it: some keys in snake case, as the partner writes them.
json roomAnswer(const json& room) {
    // Every key is copied unchanged except the two renamed ones. For example,
    // {"availableRoomNum":3,"adults":2} becomes {"available_room_num":3,"adults":2}.
    json answer = json::object();
    for (const auto& [key, value] : room.items()) {
        if (key == "availableRoomNum") answer["available_room_num"] = value;
        else if (key == "roomConvinient") answer["room_convinient"] = value;
        else answer[key] = value;
    }
    return answer;
}

void hotels(const httplib::Request&, httplib::Response& response, State& state) {
    json list = json::array();
    // Each `value` call has a default, so a hotel missing a key is listed with empty text instead
    // of failing.
    for (const auto& hotel : state.booking.hotels)
        list.push_back({{"Code", hotel.value("Code", "")},
                        {"Name", hotel.value("Name", "")},
                        {"ImageHost", hotel.value("ImageHost", "")}});
    replyJSON(response, 200, list);
}

// The rooms of the hotel with enough of them free and enough beds for the guests.
void search(const httplib::Request& request, httplib::Response& response, State& state) {
    auto body = bodyObject(request);
    if (!body) throw BadRequest("Dữ liệu không hợp lệ");
    // An unknown or missing hotelCode is rejected before the dates are checked.
    const json* hotel = state.booking.hotel(textField(*body, "hotelCode").value_or(""));
    if (!hotel) throw BadRequest("Không tìm thấy khách sạn");
    // The days are only validated; they are not used below, so the rooms found do not depend on
    // the dates.
    stayDays(*body, "dayIn", "dayOut");
    auto guests = integerField(*body, "countGuest"), rooms = integerField(*body, "countRoom");
    if (!guests || !rooms || *guests < 1 || *rooms < 1) throw BadRequest("Số phòng hoặc số khách không hợp lệ");

    json available = json::array();
    for (const auto& room : hotel->value("Rooms", json::array())) {
        // A room qualifies when at least countRoom of it are free and its adults times countRoom
        // covers countGuest. For example, 2 rooms for 2 adults take up to 4 guests, so 5 guests
        // skip it. A room lacking either key counts as 0.
        if (room.value("availableRoomNum", int64_t{0}) < *rooms) continue;
        if (room.value("adults", int64_t{0}) * *rooms < *guests) continue;
        available.push_back(roomAnswer(room));
    }
    replyJSON(response, 200,
              {{"hotel", hotel->value("Name", "")},
               {"hotel_address", hotel->value("Address", "")},
               {"hotel_area", hotel->value("Area", "")},
               {"availableRoom", available}});
}

void create(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    auto body = bodyObject(request);
    if (!body) throw BadRequest("Dữ liệu không hợp lệ");
    auto [arrival, checkout] = stayDays(*body, "arrivalDate", "checkoutDate");
    auto details = body->find("roomDetails");
    // roomDetails must be a non-empty array; otherwise no room was chosen.
    if (details == body->end() || !details->is_array() || details->empty()) throw BadRequest("Chưa chọn phòng");
    // Arrival time defaults to 14:00. When several entries carry arrivalTime, the last one wins.
    std::string arrivalTime = "14:00";
    // Every entry is checked before anything is stored, so one bad entry rejects the whole
    // booking.
    for (const auto& entry : *details) {
        if (!entry.is_object()) throw BadRequest("Dữ liệu không hợp lệ");
        auto adults = integerField(entry, "adult"), children = integerField(entry, "child");
        auto type = integerField(entry, "roomType"), kind = integerField(entry, "roomKind");
        numberField(entry, "price");
        // Both codes are needed; the room is then searched across all hotels.
        const json* room = type && kind ? state.booking.room(*type, *kind) : nullptr;
        if (!room) throw BadRequest("Không tìm thấy loại phòng");
        if (!adults || *adults < 1 || children.value_or(0) < 0) throw BadRequest("Số khách không hợp lệ");
        // Only adults are checked against the room's capacity; children are not counted.
        if (*adults > room->value("adults", int64_t{0})) throw BadRequest("Số người lớn vượt quá sức chứa của phòng");
        if (auto time = textField(entry, "arrivalTime")) arrivalTime = *time;
    }

    // `nextPartnerBookingID` scans all stored bookings, so the new ID is above every existing one.
    int64_t partnerID = state.booking.nextPartnerBookingID();
    char id[32];
    // The text ID joins the arrival year with the last six digits of the partner ID. For example,
    // partner ID 880001 with year yyyy gives "BK-yyyy-880001", and 1234567 would give the suffix
    // 234567.
    std::snprintf(id, sizeof id, "BK-%s-%06lld", arrival.substr(0, 4).c_str(), static_cast<long long>(partnerID % 1000000));
    std::string now = shopTimeNow();
    json booking = {{"ID", id},
                    {"UserID", customer->id()},
                    {"BookingName", textField(*body, "bookingName").value_or("")},
                    {"ArrivalDate", arrival + "T" + arrivalTime + ":00"},
                    {"CheckoutDate", checkout + "T12:00:00"},
                    {"Contact", textField(*body, "contact").value_or("")},
                    {"Note", textField(*body, "note").value_or("")},
                    {"Email", textField(*body, "email").value_or("")},
                    {"PartnerBookingID", partnerID},
                    {"PartnerBookingStatus", bookedStatus},
                    {"PartnerBookingMessage", "Đặt phòng thành công"},
                    {"CreatedAt", now},
                    {"ModifiedAt", now}};
    json& list = state.booking.bookingsOf(customer->id());
    // The booking is inserted at the front so each customer's list stays newest first.
    list.insert(list.begin(), std::move(booking));
    replyText(response, 200, "Đặt phòng thành công");
}

void bookings(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    // The whole list is returned, cancelled bookings included.
    replyJSON(response, 200, state.booking.bookingsOf(customer->id()));
}

// Only the customer's own booking, and only once.
void cancel(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    auto body = bodyObject(request);
    if (!body) throw BadRequest("Dữ liệu không hợp lệ");
    // The booking is matched by the numeric PartnerBookingID, not by the "BK-" text ID.
    auto id = integerField(*body, "BookingId");
    if (!id) throw BadRequest("Mã đặt phòng không hợp lệ");
    for (auto& booking : state.booking.bookingsOf(customer->id())) {
        if (booking.value("PartnerBookingID", int64_t{0}) != *id) continue;
        // A second cancel is rejected, which keeps the message and ModifiedAt from the first
        // cancel.
        if (booking.value("PartnerBookingStatus", "") == cancelledStatus) throw BadRequest("Đặt phòng đã được huỷ trước đó");
        booking["PartnerBookingStatus"] = cancelledStatus;
        // Reason is optional; without it a fixed message is stored.
        booking["PartnerBookingMessage"] = textField(*body, "Reason").value_or("Huỷ đặt phòng");
        booking["ModifiedAt"] = shopTimeNow();
        return replyMessage(response, 200, "Huỷ đặt phòng thành công");
    }
    // Only the caller's own list is searched, so another customer's booking ID ends here.
    throw BadRequest("Không tìm thấy đặt phòng");
}

}  // namespace

// Only `create` answers errors in text form; search and cancel use `guarded` with its defaults.
void addBookingRoutes(Router& router) {
    router.get("/booking/hotels", hotels);
    router.post("/booking/hotels/search", guarded(search));
    router.post("/booking/hotels/create", guarded(create, ErrorForm::text));
    router.get("/booking/gets", bookings);
    router.post("/booking/hotels/delete", guarded(cancel));
}

}  // namespace devserver
