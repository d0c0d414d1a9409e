/*
 * Helpers the shop endpoints share: reading integer query parameters, turning a thrown BadRequest
 * into a 400, the token-and-owner check, and formatting HTML pages, money and the shop's local
 * time.
 */
#include "devserver/lib/ShopReply.hpp"

#include "devserver/lib/Reply.hpp"
#include "devserver/lib/ShopState.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace devserver {

std::optional<int64_t> integerParam(const httplib::Request& request, const char* key) {
    if (!request.has_param(key)) return std::nullopt;
    std::string text = request.get_param_value(key);
    int64_t value = 0;
    // from_chars accepts a leading minus but no plus, no spaces and no trailing text, and it
    // reports overflow as an error. So "12a", " 5" and a value past int64 all give nothing.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

Handler guarded(Handler handler, ErrorForm form) {
    return [handler = std::move(handler), form](const httplib::Request& request, httplib::Response& response,
                                                State& state) {
        // Only BadRequest becomes an answer here; any other exception passes out of the wrapper
        // unchanged.
        try {
            handler(request, response, state);
        } catch (const BadRequest& error) {
            if (form == ErrorForm::text) return replyText(response, 400, error.what());
            replyMessage(response, 400, error.what());
        }
    };
}

Customer* customerOwningQuery(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    // Ownership is checked only once the token names a customer; null means that one of the two
    // checks failed.
    if (!customer || !ownsUserID(request, response, *customer)) return nullptr;
    return customer;
}

void replyNotTheirs(httplib::Response& response) {
    replyMessage(response, 401, "Không có quyền truy cập dữ liệu của khách hàng này");
}

std::string escapeHTML(const std::string& text) {
    std::string escaped;
    // Works byte by byte. The bytes of UTF-8 characters never equal these five ASCII characters,
    // so they pass through unchanged.
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void replyPage(httplib::Response& response, int status, const std::string& title, const std::string& bodyHTML) {
    response.status = status;
    // The title is escaped for both the title element and the heading. bodyHTML goes in as given,
    // so callers must escape their own text inside it.
    response.set_content("<!DOCTYPE html>\n<html lang=\"vi\"><head><meta charset=\"utf-8\"><title>" + escapeHTML(title) +
                             "</title></head>\n<body style=\"font-family: sans-serif; margin: 24px\">\n<h1>" +
                             escapeHTML(title) + "</h1>\n" + bodyHTML + "\n</body></html>\n",
                         "text/html; charset=utf-8");
}

std::string moneyText(double amount) {
    // Rounds the magnitude to a whole amount. A dot goes before each digit that has a multiple of
    // three digits after it, so "1234500" gets dots before positions 1 and 4.
    std::string digits = std::to_string(static_cast<long long>(std::llround(std::fabs(amount))));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return (amount < 0 ? "-" : "") + grouped + "đ";
}

std::string shopTimeNow() {
    using namespace std::chrono;
    // Shifting UTC by seven hours and formatting with gmtime_r gives UTC+7 without any time-zone
    // data: 02:15 UTC becomes 09:15.
    auto now = system_clock::now() + hours(7);
    std::time_t seconds = system_clock::to_time_t(now);
    // A whole-hour shift leaves the millisecond part as it was.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03lld", text, static_cast<long long>(millis));
    return withMillis;
}

}  // namespace devserver
