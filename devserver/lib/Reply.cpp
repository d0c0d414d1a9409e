/*
 * Shared helpers for endpoints: answers are written as JSON with a status, request bodies and
 * members are read into optionals that stay empty on any wrong shape, and two checks guard
 * customer data. authorizedCustomer resolves the bearer token through state.tokens to a customer,
 * then requires the UserName header to name that same customer. ownsUserID further ties a query's
 * userID to the customer that check returned.
 */
#include "devserver/lib/Reply.hpp"

#include "platform/foundation/JSONSerialization.hpp"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

const char* const invalidTokenMessage = "Phiên đăng nhập không hợp lệ hoặc đã hết hạn";

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void replyJSON(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // The replace handler turns invalid UTF-8 in stored text into replacement characters instead
    // of letting dump throw.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json; charset=utf-8");
}

void replyMessage(httplib::Response& response, int status, const std::string& message) {
    replyJSON(response, status, {{"Message", message}});
}

void replyText(httplib::Response& response, int status, const std::string& text) {
    // The body is a quoted JSON string, e.g. "Hủy đơn hàng thành công" with its quotes, not an
    // object.
    replyJSON(response, status, nlohmann::json(text));
}

std::optional<nlohmann::json> bodyObject(const httplib::Request& request) {
    auto value = foundation::JSONSerialization::jsonObject(request.body);
    if (!value || !value.value().is_object()) return std::nullopt;
    return std::move(value).value();
}

std::optional<std::string> stringField(const nlohmann::json& object, const std::string& key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

Customer* authorizedCustomer(const httplib::Request& request, httplib::Response& response, State& state) {
    const std::string prefix = "Bearer ";
    std::string authorization = request.get_header_value("Authorization");
    Customer* customer = nullptr;
    // Starts-with test; the prefix is case-sensitive, so "bearer x" finds no token.
    if (authorization.rfind(prefix, 0) == 0) {
        auto token = state.tokens.find(authorization.substr(prefix.size()));
        if (token != state.tokens.end()) customer = state.customerByID(token->second);
    }
    std::string userName = request.get_header_value("UserName");
    // An empty header fails even with a valid token; the phone must match exactly, while the
    // e-mail comparison ignores ASCII case only.
    bool namesCustomer = customer && !userName.empty() &&
                         (userName == customer->record.value("Phone", "") ||
                          lowercased(userName) == lowercased(customer->record.value("Email", "")));
    if (!namesCustomer) {
        replyMessage(response, 401, invalidTokenMessage);
        return nullptr;
    }
    return customer;
}

bool ownsUserID(const httplib::Request& request, httplib::Response& response, const Customer& customer) {
    // Compared as text, so userID=007 fails for customer 7.
    if (request.has_param("userID") && request.get_param_value("userID") == std::to_string(customer.id())) return true;
    replyMessage(response, 401, "Không có quyền truy cập dữ liệu của khách hàng này");
    return false;
}

}  // namespace devserver
