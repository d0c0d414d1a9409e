#pragma once

#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/lib/State.hpp"

namespace devserver {

// Shared pieces of the endpoints: JSON answers, body reading, and the token checks.

void replyJSON(httplib::Response& response, int status, const nlohmann::json& body);
// {"Message": text}
void replyMessage(httplib::Response& response, int status, const std::string& message);
// A bare JSON string, as the endpoints that answer "a text" do.
void replyText(httplib::Response& response, int status, const std::string& text);

// The body as a JSON object, or nothing when it is missing or not an object.
std::optional<nlohmann::json> bodyObject(const httplib::Request& request);
// A string member of the object, or nothing when absent or of another type.
std::optional<std::string> stringField(const nlohmann::json& object, const std::string& key);

// The customer of the request's bearer token, when the "UserName" header names that same customer
// (phone or e-mail). Otherwise answers 401 and gives nothing.
Customer* authorizedCustomer(const httplib::Request& request, httplib::Response& response, State& state);

// Whether the query's "userID" is the signed-in customer's; otherwise answers 401.
bool ownsUserID(const httplib::Request& request, httplib::Response& response, const Customer& customer);

}  // namespace devserver
