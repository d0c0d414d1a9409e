/*
 * Drives APIController::request against the test server, one injected fault per case. Each case
 * checks three things: the completion runs exactly once and never before request returns, the
 * error text and decoded ResponseOTP it receives, and the log lines written. parseLogLines reads a
 * line field from each log entry: 33 is the URL and 35 the status code, both from APIController.
 * 20 is the body and 30 the decoding error, both from ResponseDecoder. The overload taking a raw
 * URL is checked too; it decodes the same way but logs nothing.
 */
#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/API/ResponseOTP.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/api/ApiTest.hpp"

namespace {

using namespace quelvo;
using apitest::ApiTest;
using apitest::LogLine;

// Error texts expected for an empty body and for a body that cannot be decoded; they are compared
// word for word.
const char* const emptyBody = "Response could not be serialized, input data was nil or zero length.";
const char* const unreadable = "The data couldn't be read because it isn't in the correct format.";

class RequestRoad : public ApiTest {};

TEST_F(RequestRoad, StatusAndBodyMapToOneCompletionAndTheirLogLines) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        std::optional<std::string> error;
        std::optional<ResponseOTP> value;
        std::vector<int> logLines;  // line numbers of the log lines, in order
        // The status expected in the second log line, -1 for the dropped connection.
        long status;
    };
    auto answer = [](int status, std::string body) {
        devserver::Fault fault;
        fault.status = status;
        fault.body = std::move(body);
        return fault;
    };
    devserver::Fault dropped;
    dropped.dropConnection = true;
    // A status outside 2xx still decodes the body, so a readable record arrives with the error
    // "Lỗi" beside it. A 401 gives "Token Invalid", no value and no body line. An empty body at
    // 200 or 401 stops before the body is logged. An empty 204 logs an empty body line and then a
    // decode error.
    const std::vector<Case> cases = {
        {"200 record", answer(200, R"({"Message":"x","ref_key":"k"})"), std::nullopt, ResponseOTP{.Message = "x"},
         {33, 35, 20}, 200},
        {"400 record", answer(400, R"({"Message":"x"})"), "Lỗi", ResponseOTP{.Message = "x"}, {33, 35, 20}, 400},
        {"400 unreadable", answer(400, "oops"), "Lỗi", std::nullopt, {33, 35, 20, 30}, 400},
        {"401 with body", answer(401, R"({"Message":"x"})"), "Token Invalid", std::nullopt, {33, 35}, 401},
        {"401 empty", answer(401, ""), emptyBody, std::nullopt, {33, 35}, 401},
        {"500 empty object", answer(500, "{}"), "Lỗi", ResponseOTP{}, {33, 35, 20}, 500},
        {"404 record", answer(404, R"({"Message":"y"})"), "Lỗi", ResponseOTP{.Message = "y"}, {33, 35, 20}, 404},
        {"503 wrong type", answer(503, R"({"OTPLength":"4"})"), "Lỗi", std::nullopt, {33, 35, 20, 30}, 503},
        {"200 empty", answer(200, ""), emptyBody, std::nullopt, {33, 35}, 200},
        {"204 empty", answer(204, ""), unreadable, std::nullopt, {33, 35, 20, 30}, 204},
        {"200 wrong type", answer(200, R"({"OTPLength":"4"})"), unreadable, std::nullopt, {33, 35, 20, 30}, 200},
        {"200 not UTF-8", answer(200, "\xff\xfe{}"), unreadable, std::nullopt, {33, 35, 20, 30}, 200},
        {"dropped", dropped, std::nullopt, std::nullopt, {33, 35}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting per case keeps an earlier fault from answering this request, and the fresh
        // capture holds only this request's lines.
        server().reset();
        server().injectFault("/customer/verify", c.fault);
        foundation::Console::Capture console;
        auto calls = apitest::Calls<std::string, ResponseOTP>::make();
        size_t linesAtCompletion = 0;
        // The completion notes how many lines exist when it runs, so the four-line cases can show
        // the decode error is written after it.
        APIController::request<ResponseOTP>(
            APIManager::verifyCustomerOtp(), nlohmann::json::object(),
            [&, record = apitest::record(calls)](std::optional<std::string> error, std::optional<ResponseOTP> value) {
                linesAtCompletion = console.lines().size();
                record(std::move(error), std::move(value));
            });
        ASSERT_TRUE(waitForCall(calls));
        EXPECT_EQ(calls->count, 1);
        EXPECT_FALSE(calls->calledSynchronously);
        // A dropped connection's error carries transport detail after a fixed prefix, so only the
        // prefix is compared.
        if (c.name == std::string("dropped")) {
            EXPECT_EQ(calls->first.value_or("").rfind("URLSessionTask failed with error: ", 0), 0u) << *calls->first;
        } else {
            EXPECT_EQ(calls->first, c.error);
        }
        EXPECT_EQ(calls->second, c.value);

        auto lines = apitest::parseLogLines(console.lines());
        std::vector<int> numbers;
        for (const auto& line : lines) numbers.push_back(line.line);
        EXPECT_EQ(numbers, c.logLines);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].message, "request Status Code " + std::to_string(c.status));
        if (c.logLines.size() == 4) {
            EXPECT_EQ(linesAtCompletion, 3u) << "the decoding error is logged after the completion";
        }
        // Bytes that are not UTF-8 are logged as a fixed text instead of the body.
        if (c.name == std::string("200 not UTF-8")) {
            EXPECT_EQ(lines[2].message, "No json response");
        }
        if (c.name == std::string("204 empty")) {
            EXPECT_EQ(lines[2].message, "");
        }
    }
}

// A decode failure writes all four kinds of line. So one request checks each entry's tag, file,
// function and line field, and every raw line against a timestamp pattern.
TEST_F(RequestRoad, LogLinesCarryTheRoadsFilesFunctionsAndLevels) {
    server().injectFault("/customer/verify", devserver::Fault{.status = 200, .body = R"({"OTPLength":"4"})"});
    foundation::Console::Capture console;
    auto calls = apitest::Calls<std::string, ResponseOTP>::make();
    APIController::request<ResponseOTP>(APIManager::verifyCustomerOtp(), std::nullopt, apitest::record(calls));
    ASSERT_TRUE(waitForCall(calls));

    auto raw = console.lines();
    ASSERT_EQ(raw.size(), 4u);
    // A date as YYYY-MM-DD, an hour from 01 to 12 (a 12-hour clock), minutes and seconds, one
    // non-space token, then an opening bracket.
    static const std::regex format(
        R"(^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]) (0[1-9]|1[0-2]):[0-5]\d:[0-5]\d \S+ \[.*$)");
    for (const auto& line : raw) EXPECT_TRUE(std::regex_match(line, format)) << line;

    auto lines = apitest::parseLogLines(raw);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::tuple<std::string, std::string, std::string, int>> expected = {
        {apitest::debugTag, "APIController", "request(_:_:params:completion:)", 33},
        {apitest::debugTag, "APIController", "request(_:_:params:completion:)", 35},
        {apitest::infoTag, "ResponseDecoder", "decode(_:from:completion:)", 20},
        {apitest::errorTag, "ResponseDecoder", "decode(_:from:completion:)", 30},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].tag, std::get<0>(expected[i]));
        EXPECT_EQ(lines[i].file, std::get<1>(expected[i]));
        EXPECT_EQ(lines[i].function, std::get<2>(expected[i]));
        EXPECT_EQ(lines[i].line, std::get<3>(expected[i]));
    }
    EXPECT_EQ(lines[0].message, "URL REQUEST: https://uat.quelvo.example/customer/verify");
    EXPECT_EQ(lines[1].message, "request Status Code 200");
    EXPECT_EQ(lines[2].message, R"({"OTPLength":"4"})");
    EXPECT_EQ(lines[3].message, R"(typeMismatch at "OTPLength": expected Int64, found string)");
}

// About 200 KB of nested arrays around a secret: re-writing it for the log once overflowed the stack.
TEST_F(RequestRoad, ABodyNestedTooDeeplyIsUndecodableAndLoggedWithoutContent) {
    // Each side has 100,000 brackets around the 15-byte object, so the body is 200,015 bytes and
    // only that count may be logged.
    const int depth = 100'000;
    const std::string body = std::string(depth, '[') + R"({"Token":"abc"})" + std::string(depth, ']');
    server().injectFault("/customer/verify", devserver::Fault{.status = 200, .body = body});
    foundation::Console::Capture console;
    auto calls = apitest::Calls<std::string, ResponseOTP>::make();
    APIController::request<ResponseOTP>(APIManager::verifyCustomerOtp(), std::nullopt, apitest::record(calls));
    ASSERT_TRUE(waitForCall(calls));
    EXPECT_EQ(calls->first, unreadable);
    EXPECT_EQ(calls->second, std::nullopt);

    auto lines = apitest::parseLogLines(console.lines());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].message, "*** (" + std::to_string(body.size()) + " bytes)");
    EXPECT_EQ(lines[3].message,
              "dataCorrupted at the top level: the data is not valid JSON (the value is nested deeper than 256 levels)");
    EXPECT_EQ(console.text().find("[["), std::string::npos);
}

// Only the first verify request is held (times = 1). The reset-password request goes to another
// path and is answered at once.
TEST_F(RequestRoad, AnswersMayArriveInAnotherOrderThanTheRequests) {
    // The first is held until the second has been answered.
    server().injectFault("/customer/verify", devserver::Fault{.status = 200, .body = "{}", .times = 1, .held = true});
    std::vector<std::string> arrivals;
    APIController::request<ResponseOTP>(APIManager::verifyCustomerOtp(), std::nullopt,
                                        [&](auto, auto) { arrivals.push_back("slow"); });
    APIController::request<ResponseOTP>(APIManager::resetPassword("0901234567"), std::nullopt,
                                        [&](auto, auto) { arrivals.push_back("fast"); });
    // Waiting for one arrival before releasing fixes the order: fast is recorded before slow.
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 1; }));
    server().releaseHeld();
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 2; }));
    EXPECT_EQ(arrivals, (std::vector<std::string>{"fast", "slow"}));
}

// This overload reads keys exactly as spelt, so RefKey fills the record and ref_key is ignored. A
// top-level array gives "Không có dữ liệu". A 500 with an object gives both "Lỗi" and the record.
// A string that is not a URL fails with a text naming it.
TEST_F(RequestRoad, RawURLRequestDecodesKeysAsTheyAreWithoutLogging) {
    struct Case {
        std::string url;
        std::optional<devserver::Fault> fault;
        std::optional<std::string> error;
        std::optional<ResponseOTP> value;
    };
    const std::string target = "https://uat.quelvo.example/customer/verify";
    const std::vector<Case> cases = {
        {target, devserver::Fault{.status = 200, .body = R"({"RefKey":"k","ref_key":"s"})"}, std::nullopt,
         ResponseOTP{.RefKey = "k"}},
        {target, devserver::Fault{.status = 200, .body = "[]"}, "Không có dữ liệu", std::nullopt},
        {target, devserver::Fault{.status = 500, .body = "{}"}, "Lỗi", ResponseOTP{}},
        {"not a url", std::nullopt, "URL is not valid: not a url", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        server().reset();
        if (c.fault) server().injectFault("/customer/verify", *c.fault);
        foundation::Console::Capture console;
        auto calls = apitest::Calls<std::string, ResponseOTP>::make();
        APIController::request<ResponseOTP>(c.url, net::HTTPMethod::GET, apitest::record(calls));
        ASSERT_TRUE(waitForCall(calls));
        EXPECT_EQ(calls->count, 1);
        EXPECT_FALSE(calls->calledSynchronously);
        EXPECT_EQ(calls->first, c.error);
        EXPECT_EQ(calls->second, c.value);
        // None of these paths writes to the console, the invalid-URL failure included.
        EXPECT_TRUE(console.lines().empty());
    }
}

}  // namespace
