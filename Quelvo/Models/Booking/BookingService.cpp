/*
 * Sends the booking partner's requests through APIController and hands each caller one optional
 * value. The hotel list and the search go out for anyone. Payment, history and delete need a
 * signed-in customer with a token; without one they answer none on a later main-loop turn. Errors
 * become none, except that the hotel list falls back to an empty list and delete passes on
 * whatever message decoded.
 */
#include "Quelvo/Models/Booking/BookingService.hpp"

#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

namespace {

// The value, or nothing when the request reported an error.
template <typename T>
APIController::Completion<T> valueUnlessError(BookingService::Completion<T> completion) {
    // The error text is dropped here, so the caller learns only that no value came.
    return [completion = std::move(completion)](std::optional<std::string> error, std::optional<T> value) {
        if (completion) completion(error ? std::nullopt : std::move(value));
    };
}

// Requests that act for the customer go out only with someone signed in: without a token the
// server could only refuse them, and the header would carry no one's name.
bool hasSignedInCustomer() {
    auto& session = UserService::shared();
    // An empty token counts as signed out even while isLoggedIn is set.
    return session.isLoggedIn && !session.getDataUser().getToken().empty();
}

// The fallback on a later turn, as if the request had been refused.
template <typename T>
void answerNothingLater(BookingService::Completion<T> completion) {
    // The completion is queued rather than called, so it never runs inside the request method
    // itself.
    if (completion) dispatch::main().async([completion = std::move(completion)] { completion(std::nullopt); });
}

}  // namespace

void BookingService::requestGetHotels(Completion<std::vector<BookingHotel>> completion) {
    APIController::request<std::vector<BookingHotel>>(
        APIManager::bookingHotels(), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error,
                                             std::optional<std::vector<BookingHotel>> hotels) {
            if (!completion) return;
            // A failure gives an empty list rather than none, so an empty list stands both for a
            // failure and for a partner with no hotels.
            if (error || !hotels) return completion(std::vector<BookingHotel>{});
            completion(std::move(hotels));
        });
}

void BookingService::requestSearchHotels(const nlohmann::json& params, Completion<Hotel> completion) {
    APIController::request<Hotel>(APIManager::bookingHotelsSearch(), params, valueUnlessError(std::move(completion)));
}

void BookingService::requestPaymentBooking(const nlohmann::json& params, Completion<std::string> completion) {
    if (!hasSignedInCustomer()) return answerNothingLater(std::move(completion));
    APIController::request<std::string>(APIManager::bookingPayment(), params, valueUnlessError(std::move(completion)));
}

void BookingService::requestHistoryHotels(Completion<std::vector<Booking>> completion) {
    if (!hasSignedInCustomer()) return answerNothingLater(std::move(completion));
    APIController::request<std::vector<Booking>>(APIManager::bookingGets(), std::nullopt,
                                                 valueUnlessError(std::move(completion)));
}

void BookingService::requestDeleteBooking(const nlohmann::json& params, Completion<ResponseMessage> completion) {
    if (!hasSignedInCustomer()) return answerNothingLater(std::move(completion));
    APIController::request<ResponseMessage>(
        APIManager::bookingDelete(), params,
        [completion = std::move(completion)](std::optional<std::string>, std::optional<ResponseMessage> message) {
            if (completion) completion(std::move(message));
        });
}

}  // namespace quelvo

// Instantiates the record coding for the types these requests decode.
template struct foundation::RecordCoding<quelvo::Booking>;
template struct foundation::RecordCoding<quelvo::BookingHotel>;
template struct foundation::RecordCoding<quelvo::Hotel>;
template struct foundation::RecordCoding<quelvo::ResponseMessage>;
