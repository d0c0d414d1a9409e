#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <httplib.h>

#include "devserver/lib/Router.hpp"

namespace devserver {

// Pieces shared by the shop's endpoints.

// A query parameter as a decimal integer; nothing when it is missing or not a whole number.
std::optional<int64_t> integerParam(const httplib::Request& request, const char* key);

// The handler, with a BadRequest it throws answered as 400: {"Message": text}, or a bare JSON text
// for the endpoints whose answer is a text.
enum class ErrorForm { message, text };
Handler guarded(Handler handler, ErrorForm form = ErrorForm::message);

// The customer of the request's token when the query's "userID" is theirs; otherwise answers 401.
Customer* customerOwningQuery(const httplib::Request& request, httplib::Response& response, State& state);

// 401 for a request about another customer's data.
void replyNotTheirs(httplib::Response& response);

// A small HTML page of the test server (payment and promotion pages).
void replyPage(httplib::Response& response, int status, const std::string& title, const std::string& bodyHTML);
std::string escapeHTML(const std::string& text);
// 1234500 → "1.234.500đ"
std::string moneyText(double amount);

// The time now in Vietnam as the shop writes it: "2024-05-20T09:15:42.318".
std::string shopTimeNow();

}  // namespace devserver
