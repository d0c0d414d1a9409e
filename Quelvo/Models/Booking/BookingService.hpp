#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Quelvo/API/ResponseMessage.hpp"
#include "Quelvo/Models/Booking/Booking.hpp"
#include "Quelvo/Models/Booking/BookingHotel.hpp"
#include "Quelvo/Models/Booking/Hotel.hpp"

namespace quelvo {

// The booking flow's five requests. Each returns at once and calls its completion (when given)
// exactly once, later, on the main queue, with the answer or its fallback; nothing is logged here.
// The bodies are built by the screens and sent as they are.
class BookingService {
public:
    BookingService() = delete;

    template <typename T>
    using Completion = std::function<void(std::optional<T>)>;

    // The partner's hotels; an empty list on any failure.
    static void requestGetHotels(Completion<std::vector<BookingHotel>> completion);
    // The hotel with its rooms free for the stay; nothing on any failure.
    static void requestSearchHotels(const nlohmann::json& params, Completion<Hotel> completion);
    // The server's text for an accepted booking (a 2xx answer that is one JSON string); nothing otherwise.
    static void requestPaymentBooking(const nlohmann::json& params, Completion<std::string> completion);
    // The signed-in customer's bookings; nothing on any failure.
    static void requestHistoryHotels(Completion<std::vector<Booking>> completion);
    // The server's message, whenever its answer decodes (a refusal's message too); else nothing.
    static void requestDeleteBooking(const nlohmann::json& params, Completion<ResponseMessage> completion);
};

}  // namespace quelvo
