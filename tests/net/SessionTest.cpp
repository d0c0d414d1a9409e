/*
 * Drives net::Session::shared() against the fixture's test server, whose faults script each answer
 * and whose request log shows what actually arrived. Requests go through request, whose completion
 * gets a Response once on a later main-loop turn, or through dataTask, whose completion gets data
 * and an error on a worker thread. send and sendAndWait wrap request so a test can either hold the
 * outcome or block until the single completion has run. The cases cover how answers and failures
 * map to Response fields, how parameters and headers are sent, connection reuse and when a
 * state-changing request must not be sent again, how redirects are followed or refused, and on
 * which thread captured state is released.
 */
#include "platform/dispatch/MainLoop.hpp"
#include "platform/net/Session.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using net::HTTPMethod;
using net::ParameterEncoding;

// Every request here goes to this origin, which the fixture's server answers; other hosts and
// ports appear only to check failures and cross-origin redirects.
const std::string origin = "https://uat.quelvo.example";
// Expected error texts, compared whole: an empty answer where data was due, and a connection that
// ended early.
const std::string emptyBody = "Response could not be serialized, input data was nil or zero length.";
const std::string connectionLost = "URLSessionTask failed with error: The network connection was lost.";

// Parameters are absent by default, so nothing is added to the URL or the body unless a case
// passes them.
net::Request makeRequest(std::string url, HTTPMethod method = HTTPMethod::GET,
                         std::optional<nlohmann::json> parameters = {},
                         ParameterEncoding encoding = ParameterEncoding::urlQuery,
                         std::optional<net::HTTPHeaders> headers = {}) {
    return {std::move(url), method, std::move(parameters), encoding, std::move(headers)};
}

// A scripted reply with a status and a body; the other Fault fields keep their defaults.
devserver::Fault answer(int status, std::string body) {
    devserver::Fault fault;
    fault.status = status;
    fault.body = std::move(body);
    return fault;
}

// Shared with the completion through a shared_ptr, so it stays alive however late the completion
// runs and lets a test count calls.
struct Outcome {
    int calls = 0;
    net::Response response;
};

class SessionTest : public testsupport::ServerTest {
protected:
    std::shared_ptr<Outcome> send(net::Request request) {
        auto outcome = std::make_shared<Outcome>();
        net::Session::shared().request(std::move(request), [outcome](net::Response response) {
            ++outcome->calls;
            outcome->response = std::move(response);
        });
        return outcome;
    }

    // Waits for the first completion, then drains the main loop so that a duplicate call would
    // also have run before calls is checked to be exactly one.
    net::Response sendAndWait(net::Request request) {
        auto outcome = send(std::move(request));
        EXPECT_TRUE(waitFor([&] { return outcome->calls > 0; }));
        loop().runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome->response;
    }

    // Header names compare case-insensitively, as in HTTP; the first match wins and absence gives
    // nullopt.
    std::optional<std::string> header(const devserver::LoggedRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers) {
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        }
        return std::nullopt;
    }
};

// With a zeroed port, bind lets the system pick a free loopback port; getsockname reads it back
// and the socket is closed, so a connection there is refused.
int unusedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // nothing listens there any more
    return ntohs(address.sin_port);
}

TEST_F(SessionTest, AnswersAreMappedWithoutJudgingTheStatus) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        long status;
        std::optional<std::string> data;
        std::optional<std::string> error;
    };
    // Built with an explicit length because the bytes include a zero, which would cut a C-string
    // literal short.
    const std::string nonUTF8("\xff\xfe\x00{\xc3", 5);
    devserver::Fault truncated = answer(200, "{\"a\":1}");
    truncated.truncateBody = true;
    devserver::Fault dropped;
    dropped.dropConnection = true;
    // Statuses are passed through unjudged: 4xx and 5xx with a body give data and no error. An
    // empty body is an error except under 204 and 205, which give empty data. A body cut short
    // keeps the 200 already received but loses its data; a dropped connection has no status, hence
    // -1.
    const Case cases[] = {
        {"200 with body", answer(200, "{\"a\":1}"), 200, "{\"a\":1}", {}},
        {"400 with body", answer(400, "{\"Message\":\"x\"}"), 400, "{\"Message\":\"x\"}", {}},
        {"401 with body", answer(401, "{\"Message\":\"x\"}"), 401, "{\"Message\":\"x\"}", {}},
        {"401 empty", answer(401, ""), 401, {}, emptyBody},
        {"500 with {}", answer(500, "{}"), 500, "{}", {}},
        {"200 empty", answer(200, ""), 200, {}, emptyBody},
        {"204 empty", answer(204, ""), 204, "", {}},
        {"205 empty", answer(205, ""), 205, "", {}},
        {"bytes that are not UTF-8", answer(200, nonUTF8), 200, nonUTF8, {}},
        {"truncated body", truncated, 200, {}, connectionLost},
        {"dropped connection", dropped, -1, {}, connectionLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearFaults();
        // Faults are cleared first so only this case's answer applies to the path.
        server().injectFault("/net/answer", c.fault);
        auto response = sendAndWait(makeRequest(origin + "/net/answer"));
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.data, c.data);
        EXPECT_EQ(response.error, c.error);
    }
}

TEST_F(SessionTest, RequestsThatCannotBeSentFail) {
    // A second server with default options; the expected SSL error shows the session never
    // completes a connection to it.
    devserver::Server untrusted(devserver::Server::Options{});
    untrusted.start();
    struct Case {
        std::string url;
        net::HTTPHeaders headers;
        std::string error;
    };
    const std::string withBlank = origin + "/area/distr ict?provinceID=1";
    // Invalid URLs and a header value carrying CR LF are rejected before anything is sent; the
    // closed port and the second server fail while connecting. Every case ends with status -1 and
    // no data.
    const Case cases[] = {
        {withBlank, {}, "URL is not valid: " + withBlank},
        {"no scheme/path", {}, "URL is not valid: no scheme/path"},
        {"", {}, "URL is not valid: "},
        {origin + "/net/x", {{"UserName", "a\r\nX-Injected: 1"}},
         "URLSessionTask failed with error: A header of the request is not valid."},
        {"https://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/net/x", {},
         "URLSessionTask failed with error: Could not connect to the server."},
        {"https://127.0.0.1:" + std::to_string(untrusted.port()) + "/net/x", {},
         "URLSessionTask failed with error: An SSL error has occurred and a secure connection to the server cannot be made."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto response = sendAndWait(makeRequest(c.url, HTTPMethod::GET, {}, ParameterEncoding::urlQuery, c.headers));
        EXPECT_EQ(response.statusCode, -1);
        EXPECT_FALSE(response.data);
        EXPECT_EQ(response.error, c.error);
    }
    // Neither server logged a request, so no case got as far as sending one.
    EXPECT_TRUE(server().requestLog().empty());
    EXPECT_TRUE(untrusted.requestLog().empty());
}

TEST_F(SessionTest, CompletionRunsOnceOnALaterMainLoopTurn) {
    server().injectFault("/net/answer", answer(200, "ok"));
    // A request that fails at once must keep the same contract as one the server answers.
    for (const std::string& url : {origin + "/net/answer", origin + "/not valid"}) {
        SCOPED_TRACE(url);
        std::atomic<int> calls = 0;
        bool onMainThread = false;
        net::Session::shared().request(makeRequest(url), [&](net::Response) {
            ++calls;
            onMainThread = loop().isMainThread();
        });
        // Even a URL rejected before sending must not call back from inside request().
        EXPECT_EQ(calls, 0) << "never before request() returns";
        ASSERT_TRUE(waitFor([&] { return calls > 0; }));
        EXPECT_TRUE(onMainThread);
        loop().runUntilIdle();
        // The loop was drained first, so a second completion would have run by now.
        EXPECT_EQ(calls, 1);
    }
}

// The server holds the slow answer so the fast one certainly arrives first; completions follow
// arrival, not the order of sending.
TEST_F(SessionTest, AnswersArriveInTheOrderTheyComeBack) {
    devserver::Fault slow = answer(200, "slow");
    slow.held = true;  // until the fast one is in
    // The hold applies to one request only.
    slow.times = 1;
    server().injectFault("/net/slow", slow);
    server().injectFault("/net/fast", answer(200, "fast"));
    std::vector<std::string> arrivals;
    for (const char* path : {"/net/slow", "/net/fast"}) {
        net::Session::shared().request(makeRequest(origin + path), [&](net::Response response) {
            arrivals.push_back(response.data.value_or("?"));
        });
    }
    // Releasing only after the first arrival proves the fast answer was not queued behind the slow
    // one.
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 1; }));
    server().releaseHeld();
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 2; }));
    EXPECT_EQ(arrivals, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(SessionTest, ParametersGoIntoTheQueryOrTheJSONBody) {
    struct Case {
        const char* name;
        net::Request request;
        std::string method;
        std::string target;
        std::string body;
        std::optional<std::string> contentType;
    };
    // Keys are given out of order and with characters that must be escaped.
    const nlohmann::json parameters = {{"b", "x y/&"}, {"a", 1}, {"c", true}};
    // In the query, keys come sorted, space, slash and ampersand become %20, %2F and %26, and true
    // becomes 1; an existing query gets the new pairs after an &, and a URL without parameters is
    // sent untouched, its own escapes included. The JSON body is compact, an empty object is still
    // sent as {}, a caller's Content-Type in any letter case replaces the default, and with no
    // parameters there is neither body nor Content-Type.
    const Case cases[] = {
        {"query, keys sorted and encoded", makeRequest(origin + "/net/echo", HTTPMethod::GET, parameters), "GET",
         "/net/echo?a=1&b=x%20y%2F%26&c=1", "", {}},
        {"query appended to an existing one",
         makeRequest(origin + "/net/echo?id=7", HTTPMethod::GET, nlohmann::json{{"k", "v"}}), "GET",
         "/net/echo?id=7&k=v", "", {}},
        {"query without parameters leaves the URL", makeRequest(origin + "/net/echo?key=%C3%A1o&page=1"), "GET",
         "/net/echo?key=%C3%A1o&page=1", "", {}},
        {"JSON body, compact",
         makeRequest(origin + "/net/echo", HTTPMethod::POST, parameters, ParameterEncoding::jsonBody), "POST",
         "/net/echo", R"({"a":1,"b":"x y/&","c":true})", "application/json"},
        {"empty parameters still make a body",
         makeRequest(origin + "/net/echo", HTTPMethod::POST, nlohmann::json::object(), ParameterEncoding::jsonBody),
         "POST", "/net/echo", "{}", "application/json"},
        {"the caller's Content-Type wins",
         makeRequest(origin + "/net/echo", HTTPMethod::PUT, parameters, ParameterEncoding::jsonBody,
                     net::HTTPHeaders{{"content-type", "text/plain"}}),
         "PUT", "/net/echo", R"({"a":1,"b":"x y/&","c":true})", "text/plain"},
        {"no parameters: no body, no Content-Type",
         makeRequest(origin + "/net/echo?code=A1", HTTPMethod::DELETE, {}, ParameterEncoding::jsonBody), "DELETE",
         "/net/echo?code=A1", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequestLog();
        sendAndWait(c.request);
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].target, c.target);
        EXPECT_EQ(log[0].body, c.body);
        EXPECT_EQ(header(log[0], "Content-Type"), c.contentType);
        // The caller's lower-case Content-Type must replace the default, not be sent beside it.
        auto contentTypes = std::count_if(log[0].headers.begin(), log[0].headers.end(),
                                          [](const auto& h) { return strcasecmp(h.first.c_str(), "Content-Type") == 0; });
        EXPECT_LE(contentTypes, 1);
    }
}

// The caller's headers, empty and blank-ended values included, must arrive with their names
// spelled as given and in the given order, whatever the session or server adds around them.
TEST_F(SessionTest, HeadersReachTheServerInTheCallersOrder) {
    const net::HTTPHeaders headers = {
        {"UserName", ""}, {"Authorization", "Bearer "}, {"X-Zeta", "1"}, {"Content-Type", "application/json"}, {"X-Alpha", "2"}};
    sendAndWait(makeRequest(origin + "/net/echo", HTTPMethod::POST, nlohmann::json{{"k", 1}}, ParameterEncoding::jsonBody, headers));
    auto log = server().requestLog();
    ASSERT_EQ(log.size(), 1u);
    net::HTTPHeaders received;
    for (const auto& entry : log[0].headers) {
        // Keeps only the entries whose name exactly matches one the caller set, in the order
        // received.
        if (std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return h.first == entry.first; })) {
            received.push_back(entry);
        }
    }
    EXPECT_EQ(received, headers);
}

TEST_F(SessionTest, SequentialRequestsReuseOneConnection) {
    server().injectFault("/net/answer", answer(200, "ok"));
    // The first request may open a connection; the three after it must not open another.
    sendAndWait(makeRequest(origin + "/net/answer"));
    long opened = net::Session::shared().connectionsOpened();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sendAndWait(makeRequest(origin + "/net/answer")).data, "ok");
    EXPECT_EQ(net::Session::shared().connectionsOpened(), opened);
}

// Unlike request, dataTask answers on a worker thread, and it fails once a body exceeds maxBytes.
TEST_F(SessionTest, DataTasksStopAtTheSizeLimitAndAnswerOffTheMainThread) {
    server().injectFault("/images/a.png", answer(200, std::string(1000, 'x')));
    struct Case {
        std::string url;
        size_t maxBytes;
        std::optional<std::string> data;
        std::optional<std::string> error;
    };
    // A 1000-byte body passes with a limit of 1000 but fails with 999; an ftp URL and a URL with a
    // blank fail before any data.
    const Case cases[] = {
        {origin + "/images/a.png", 1000, std::string(1000, 'x'), {}},
        {origin + "/images/a.png", 999, {}, "The data exceeds the maximum allowed size."},
        {"ftp://uat.quelvo.example/a.png", 1000, {}, "URLSessionTask failed with error: unsupported URL"},
        {origin + "/a b.png", 1000, {}, "URL is not valid: " + origin + "/a b.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::atomic<bool> done = false;
        // Starts true, so the check below only passes if the completion really ran off the main
        // thread.
        bool onMainThread = true;
        std::optional<std::string> data, error;
        net::Session::shared().dataTask(c.url, c.maxBytes, [&](auto d, auto e) {
            data = std::move(d);
            error = std::move(e);
            onMainThread = loop().isMainThread();
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_FALSE(onMainThread);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(error, c.error);
    }
}

// curl sends a request again, unseen, when a reused connection dies before any answer byte. That is
// harmless for a GET but sends an order or an OTP twice, so other methods never reuse a connection.
TEST_F(SessionTest, ARequestThatChangesStateIsSentOnceWhenItsConnectionDrops) {
    devserver::Fault dropped;
    dropped.dropConnection = true;  // every time, so a resent request would be seen too
    for (auto method : {HTTPMethod::POST, HTTPMethod::PUT, HTTPMethod::DELETE}) {
        SCOPED_TRACE(net::rawValue(method));
        server().clearFaults();
        // A GET first, so the next request has a kept-alive connection it could use.
        sendAndWait(makeRequest(origin + "/net/warm"));  // leaves a kept-alive connection
        server().injectFault("/net/answer", dropped);
        server().clearRequestLog();
        auto response = sendAndWait(makeRequest(origin + "/net/answer", method, nlohmann::json{{"a", 1}},
                                                ParameterEncoding::jsonBody));
        EXPECT_EQ(response.error, connectionLost);
        // One logged request proves the dropped POST, PUT or DELETE was not sent again on a new
        // connection.
        EXPECT_EQ(server().requestLog().size(), 1u);
    }
    // GETs still share connections.
    server().clearFaults();
    server().injectFault("/net/answer", answer(200, "ok"));
    sendAndWait(makeRequest(origin + "/net/answer"));
    // GETs are still expected to reuse a connection, so connectionsOpened must not grow.
    long opened = net::Session::shared().connectionsOpened();
    EXPECT_EQ(sendAndWait(makeRequest(origin + "/net/answer")).data, "ok");
    EXPECT_EQ(net::Session::shared().connectionsOpened(), opened);
}

// A reply with an empty body and a Location header, for the redirect tests.
devserver::Fault redirect(int status, std::string location) {
    devserver::Fault fault = answer(status, "");
    fault.location = std::move(location);
    return fault;
}

// The hop after a redirect is a request of its own and would otherwise go out on a pooled
// connection, and again on the next one when that dies.
TEST_F(SessionTest, EachHopOfARedirectedRequestThatChangesStateIsSentOnce) {
    devserver::Fault dropped;
    dropped.dropConnection = true;
    const std::pair<HTTPMethod, int> cases[] = {
        {HTTPMethod::POST, 307}, {HTTPMethod::POST, 308}, {HTTPMethod::PUT, 307}, {HTTPMethod::DELETE, 308}};
    for (const auto& [method, status] : cases) {
        SCOPED_TRACE(net::rawValue(method) + " " + std::to_string(status));
        server().clearFaults();
        server().injectFault("/net/warm", answer(200, "ok"));
        // Two GETs at once leave two kept-alive connections behind.
        auto first = send(makeRequest(origin + "/net/warm"));
        auto second = send(makeRequest(origin + "/net/warm"));
        // Both warm-up answers are in before the redirect's faults are set.
        ASSERT_TRUE(waitFor([&] { return first->calls && second->calls; }));
        server().injectFault("/net/moved", redirect(status, "/net/target"));
        server().injectFault("/net/target", dropped);
        server().clearRequestLog();

        auto response = sendAndWait(
            makeRequest(origin + "/net/moved", method, nlohmann::json{{"a", 1}}, ParameterEncoding::jsonBody));
        EXPECT_EQ(response.error, connectionLost);
        auto log = server().requestLog();
        // Exactly the first request and the hop, each with the original method and body; a hop
        // sent again on another pooled connection would make a third entry.
        ASSERT_EQ(log.size(), 2u);
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].method, net::rawValue(method));
            EXPECT_EQ(log[i].body, R"({"a":1})");
        }
        EXPECT_EQ(log[0].target, "/net/moved");
        EXPECT_EQ(log[1].target, "/net/target");
    }
}

// A 303 turns every method into a GET, 301 and 302 do so only for POST, and 307 and 308 keep the
// method and the body.
TEST_F(SessionTest, ARedirectKeepsTheMethodOrMakesAGetAsItsStatusSays) {
    struct Case {
        HTTPMethod method;
        int status;
        std::string method2;  // of the second hop; a GET goes without the body
    };
    const Case cases[] = {
        {HTTPMethod::POST, 303, "GET"},   {HTTPMethod::PUT, 303, "GET"},   {HTTPMethod::DELETE, 303, "GET"},
        {HTTPMethod::POST, 301, "GET"},   {HTTPMethod::POST, 302, "GET"},  {HTTPMethod::PUT, 301, "PUT"},
        {HTTPMethod::DELETE, 302, "DELETE"}, {HTTPMethod::POST, 307, "POST"}, {HTTPMethod::PUT, 308, "PUT"},
    };
    const net::HTTPHeaders headers = {{"UserName", "0901234567"}, {"Authorization", "Bearer t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(net::rawValue(c.method) + " " + std::to_string(c.status));
        server().clearFaults();
        server().injectFault("/net/moved", redirect(c.status, origin + "/net/target?x=1"));
        server().injectFault("/net/target", answer(200, "done"));
        server().clearRequestLog();
        auto response = sendAndWait(makeRequest(origin + "/net/moved", c.method, nlohmann::json{{"a", 1}},
                                                ParameterEncoding::jsonBody, headers));
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_EQ(response.data, "done");
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].method, c.method2);
        EXPECT_EQ(log[1].target, "/net/target?x=1");
        const bool get = c.method2 == "GET";
        EXPECT_EQ(log[1].body, get ? "" : R"({"a":1})");
        EXPECT_EQ(header(log[1], "Content-Type"), get ? std::nullopt : std::optional<std::string>("application/json"));
        // Target and origin are the same, so the credentials go along on the second hop.
        EXPECT_EQ(header(log[1], "Authorization"), "Bearer t") << "the same origin";
        EXPECT_EQ(header(log[1], "UserName"), "0901234567");
    }
}

// The rules curl applies to the redirects it follows (GET) hold for those followed hop by hop.
TEST_F(SessionTest, RedirectsNeverLeaveTLSNorTakeCredentialsElsewhereNorGoOnForever) {
    // A host other than origin that the test server also answers, as the Host header of the hop
    // shows.
    const std::string otherOrigin = "https://api.quelvo.example";
    const net::HTTPHeaders headers = {{"UserName", "0901234567"}, {"Authorization", "Bearer t"}, {"Cookie", "c=1"}};
    // The POST here has no parameters and so no body, which lets its 307 to another origin be
    // followed.
    for (auto method : {HTTPMethod::GET, HTTPMethod::POST}) {
        SCOPED_TRACE(net::rawValue(method));
        auto sendMoved = [&] {
            server().clearRequestLog();
            return sendAndWait(makeRequest(origin + "/net/moved", method, {}, ParameterEncoding::jsonBody, headers));
        };
        server().clearFaults();
        server().injectFault("/net/target", answer(200, "done"));

        // Followed to the other origin, but UserName, Authorization and Cookie are dropped on the
        // way.
        server().injectFault("/net/moved", redirect(307, otherOrigin + "/net/target"));
        EXPECT_EQ(sendMoved().data, "done");
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(header(log[1], "Host"), "api.quelvo.example");
        EXPECT_EQ(header(log[1], "UserName"), std::nullopt);
        EXPECT_EQ(header(log[1], "Authorization"), std::nullopt);
        EXPECT_EQ(header(log[1], "Cookie"), std::nullopt);

        // A redirect from HTTPS to plain HTTP is refused as an unsupported URL, so only the first
        // request is sent.
        server().injectFault("/net/moved", redirect(307, "http://uat.quelvo.example/net/target"));
        auto refused = sendMoved();
        EXPECT_EQ(refused.error, "URLSessionTask failed with error: unsupported URL");
        EXPECT_EQ(server().requestLog().size(), 1u);

        // A path that redirects to itself ends in an error after a fixed number of hops instead of
        // looping.
        server().injectFault("/net/moved", redirect(307, "/net/moved"));
        auto endless = sendMoved();
        EXPECT_EQ(endless.error, "URLSessionTask failed with error: too many HTTP redirects");
        EXPECT_EQ(server().requestLog().size(), 17u) << "the request and 16 hops";
    }
}

// A sign-in, an OTP or an address redirected to another origin would hand it what the customer
// typed; only a hop that becomes a GET without the body goes there, and without the credentials.
TEST_F(SessionTest, ABodyAndTheCredentialsNeverFollowARedirectToAnotherOrigin) {
    struct Case {
        HTTPMethod method;
        int status;
        const char* followedAs;  // the other origin's request, or nullptr when the redirect is refused
    };
    // Hops that keep a method other than GET, and with it the body, on the way to another origin
    // are refused; only hops that become GET are followed.
    const Case cases[] = {
        {HTTPMethod::POST, 307, nullptr}, {HTTPMethod::POST, 308, nullptr}, {HTTPMethod::PUT, 301, nullptr},
        {HTTPMethod::DELETE, 302, nullptr}, {HTTPMethod::PUT, 307, nullptr}, {HTTPMethod::POST, 303, "GET"},
        {HTTPMethod::POST, 302, "GET"},     {HTTPMethod::DELETE, 303, "GET"}, {HTTPMethod::GET, 302, "GET"},
        {HTTPMethod::GET, 307, "GET"},
    };
    const net::HTTPHeaders headers = {{"UserName", "0901234567"}, {"Authorization", "Bearer t"}, {"Cookie", "c=1"}};
    const nlohmann::json secret = {{"Username", "0901234567"}, {"Password", "Quelvo@123"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(net::rawValue(c.method) + " " + std::to_string(c.status));
        server().clearFaults();
        server().injectFault("/net/moved", redirect(c.status, "https://api.quelvo.example/net/target"));
        server().injectFault("/net/target", answer(200, "done"));
        server().clearRequestLog();
        // A GET carries the same fields in its query, so every case starts with sensitive data in
        // the request.
        const auto encoding = c.method == HTTPMethod::GET ? ParameterEncoding::urlQuery : ParameterEncoding::jsonBody;
        auto response = sendAndWait(makeRequest(origin + "/net/moved", c.method, secret, encoding, headers));
        auto log = server().requestLog();
        // A refused redirect reports unsupported URL, and the log holds only the first request.
        if (!c.followedAs) {
            EXPECT_EQ(response.error, "URLSessionTask failed with error: unsupported URL");
            EXPECT_EQ(log.size(), 1u) << "nothing went to the other origin";
            continue;
        }
        EXPECT_EQ(response.data, "done");
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(header(log[1], "Host"), "api.quelvo.example");
        EXPECT_EQ(log[1].method, c.followedAs);
        EXPECT_EQ(log[1].target, "/net/target");
        // The followed hop has no body, no query carried over from the first request, and none of
        // the credential or Content-Type headers.
        EXPECT_EQ(log[1].body, "");
        for (const char* name : {"UserName", "Authorization", "Cookie", "Content-Type"})
            EXPECT_EQ(header(log[1], name), std::nullopt) << name;
    }
}

// Whatever a completion captured is let go on the main thread, before the loop reports idle: the
// screens and presenters it may hold are not thread-safe. The CPUs are kept busy so that the
// worker thread is often preempted right after handing an answer over.
TEST_F(SessionTest, WhatACompletionCapturedIsReleasedOnTheMainThreadBeforeIdle) {
    // Counts how many probes were destroyed and how many of those went on a thread other than the
    // main one.
    struct Probe {
        Probe(std::atomic<int>& released, std::atomic<int>& offMainThread)
            : released(&released), offMainThread(&offMainThread) {}
        std::atomic<int>* released;
        std::atomic<int>* offMainThread;
        ~Probe() {
            if (!dispatch::main().isMainThread()) ++*offMainThread;
            ++*released;
        }
    };
    std::atomic<bool> busy = true;
    std::vector<std::thread> spinners;
    // At least two spinning threads, or one per hardware thread, keep every core busy; a relaxed
    // load is enough for a flag that only has to stop them eventually.
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        spinners.emplace_back([&busy] {
            while (busy.load(std::memory_order_relaxed)) {
            }
        });
    }
    server().injectFault("/net/answer", answer(200, "ok"));
    std::atomic<int> released = 0, offMainThread = 0;
    constexpr int requests = 400;
    for (int i = 0; i < requests; ++i) {
        // The completion's captured copy keeps the probe alive once this iteration's pointer goes,
        // so its destructor shows where that last copy is released.
        auto probe = std::make_shared<Probe>(released, offMainThread);
        // A quarter are data tasks, a quarter rejected URLs and half ordinary requests, so each
        // completion path is exercised.
        switch (i % 4) {
            case 0:  // an image download, answered on the worker thread
                net::Session::shared().dataTask(origin + "/net/answer", 100, [probe](auto, auto) {});
                break;
            case 1:  // refused before it starts
                net::Session::shared().request(makeRequest(origin + "/a b"), [probe](net::Response) {});
                break;
            default:
                net::Session::shared().request(makeRequest(origin + "/net/answer"), [probe](net::Response) {});
        }
    }
    // Gives all 400 completions up to 120 seconds to run and be released.
    bool idle = loop().runUntilIdle(std::chrono::seconds(120));
    // Read right after runUntilIdle returns, so the count reflects idle and not a later moment.
    int releasedAtIdle = released.load();
    busy = false;
    // The spinners are stopped and joined before ASSERT_TRUE, which would otherwise return with
    // joinable threads whose destruction ends the program.
    for (auto& spinner : spinners) spinner.join();
    ASSERT_TRUE(idle);
    EXPECT_EQ(releasedAtIdle, requests);
    EXPECT_EQ(offMainThread.load(), 0);
}

}  // namespace
