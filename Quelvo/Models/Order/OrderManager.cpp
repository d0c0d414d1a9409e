/*
 * Sends the three order requests through APIController and turns each answer into the (flag,
 * value) pair the completions take. Each request logs its decoded data at debug level and any
 * error text at error level. Each completion is optional and is checked before it is called. Only
 * the encode failure of requestOrder is posted to the main queue from here; every other completion
 * is called from inside the APIController callback.
 */
#include "Quelvo/Models/Order/OrderManager.hpp"

#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

void OrderService::requestOrder(const OrderData& with, OrderCompletion completion) {
    // Static, so the lambdas below can use it without capturing it, and it lives beyond the call.
    static constexpr const char* funcName = "requestOrder(with:completion:)";
    auto dictionary = encodeToDictionary(with);
    if (!dictionary) {
        // An empty body would be an order the customer never placed.
        Logger::log("requestOrder Fail with Error: " + dictionary.error().description(), LogEvent::error, __FILE__,
                    __LINE__, funcName);
        // Posted rather than called inline, so the completion never runs before requestOrder has
        // returned.
        if (completion) dispatch::main().async([completion] { completion(false, std::nullopt); });
        return;
    }
    Logger::log("requestOrder with param: " + logDescription(dictionary.value()), LogEvent::debug, __FILE__, __LINE__,
                funcName);
    // The encoded dictionary is moved in as the request body. The completion is moved into the
    // callback, which is its only user from here on.
    APIController::request<OrderResponse>(
        APIManager::order(), std::move(dictionary).value(),
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<OrderResponse> value) {
            if (error) {
                Logger::log("requestOrder Fail with Error: " + *error, LogEvent::error, __FILE__, __LINE__, funcName);
                if (completion) completion(false, std::move(value));
                return;
            }
            // value_or is used only for the log line. The completion gets the optional as it came,
            // so it can be empty even on success.
            Logger::log("requestOrder Data: " + logDescription(value.value_or(OrderResponse{})), LogEvent::debug,
                        __FILE__, __LINE__, funcName);
            if (completion) completion(true, std::move(value));
        });
}

void OrderService::requestGetYourOrder(int64_t with, OrdersCompletion completion) {
    static constexpr const char* funcName = "requestGetYourOrder(with:completion:)";
    APIController::request<std::vector<OrderData>>(
        APIManager::yourOrdered(with), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error,
                                             std::optional<std::vector<OrderData>> orders) {
            if (error) {
                Logger::log("requestGetYourOrder Fail with Error: " + *error, LogEvent::error, __FILE__, __LINE__,
                            funcName);
                if (completion) completion(false, std::vector<OrderData>{});
                return;
            }
            Logger::log("requestGetYourOrder Data: " + logDescription(orders.value_or(std::vector<OrderData>{})),
                        LogEvent::debug, __FILE__, __LINE__, funcName);
            // The orders are handed on as decoded, so an absent list logs as empty but still
            // reaches the caller as absent.
            if (completion) completion(true, std::move(orders));
        });
}

void OrderService::requestDeleteYourOrder(const std::string& with, TextCompletion completion) {
    static constexpr const char* funcName = "requestDeleteYourOrder(with:completion:)";
    APIController::request<std::string>(
        APIManager::deleteOrder(with), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<std::string> text) {
            if (error) {
                Logger::log("requestDeleteYourOrder Fail with Error: " + *error, LogEvent::error, __FILE__, __LINE__,
                            funcName);
                if (completion) completion(false, std::string());
                return;
            }
            Logger::log("requestDeleteYourOrder Data: " + text.value_or(""), LogEvent::debug, __FILE__, __LINE__,
                        funcName);
            // The text is passed on as it came, so it may be absent here while the log shows it as
            // empty.
            if (completion) completion(true, std::move(text));
        });
}

}  // namespace quelvo

// Instantiates the record coding for OrderResponse, the type requestOrder decodes.
template struct foundation::RecordCoding<quelvo::OrderResponse>;
