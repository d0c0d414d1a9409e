#include "tests/support/TestServer.hpp"

#include <curl/curl.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

class Wire : public testsupport::ServerTest {};

// A request that states no length has no body. Were the server to read one until the connection
// ends, each such request would hold a worker for its whole read time-out.
TEST_F(Wire, ARequestWithoutALengthIsAnsweredAtOnceAsOneWithNoBody) {
    devserver::Fault ok;
    ok.status = 200;
    ok.body = "ok";
    server().injectFault("/wire/echo", ok);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::string ca = server().caFile();
    const std::string url = "https://127.0.0.1:" + std::to_string(server().port()) + "/wire/echo";
    std::string body;
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
    // Well short of the server's 60 s wait for a body that is slowly coming.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 20L);

    for (const char* method : {"POST", "PUT", "PATCH", "DELETE", "GET"}) {
        SCOPED_TRACE(method);
        server().clearRequestLog();
        body.clear();
        // The method alone: curl then sends neither a body nor a length.
        curl_easy_setopt(easy.get(), CURLOPT_CUSTOMREQUEST, method);
        ASSERT_EQ(curl_easy_perform(easy.get()), CURLE_OK);
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        EXPECT_EQ(status, 200);
        EXPECT_EQ(body, "ok");
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, method);
        EXPECT_EQ(log[0].body, "");
        for (const auto& [name, value] : log[0].headers) EXPECT_NE(name, "Content-Length");
        // The connection is still in step: the next request goes out on it.
        long connects = -1;
        curl_easy_getinfo(easy.get(), CURLINFO_NUM_CONNECTS, &connects);
        if (std::string(method) != "POST") {
            EXPECT_EQ(connects, 0);
        }
    }
}

// What the server sends back for these bytes over one TLS connection, up to the end of the
// connection; "(still open)" is appended when it did not end within a few seconds.
std::string sendRaw(const devserver::Server& server, const std::string& bytes) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::string ca = server.caFile();
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    if (curl_easy_perform(easy.get()) != CURLE_OK) return "(no connection)";
    size_t sent = 0;
    while (sent < bytes.size()) {
        size_t n = 0;
        CURLcode code = curl_easy_send(easy.get(), bytes.data() + sent, bytes.size() - sent, &n);
        if (code != CURLE_OK && code != CURLE_AGAIN) return "(not sent)";
        sent += n;
    }
    curl_socket_t socket = CURL_SOCKET_BAD;
    curl_easy_getinfo(easy.get(), CURLINFO_ACTIVESOCKET, &socket);
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        size_t n = 0;
        CURLcode code = curl_easy_recv(easy.get(), buffer, sizeof buffer, &n);
        if (code == CURLE_AGAIN) {
            pollfd ready{socket, POLLIN, 0};
            ::poll(&ready, 1, 100);
            continue;
        }
        if (code != CURLE_OK || n == 0) return received;
        received.append(buffer, n);
    }
    return received + "(still open)";
}

// A body whose length the server cannot tell would be read until the connection ends, holding a
// worker for its whole read time-out.
TEST_F(Wire, ARequestWhoseLengthCannotBeToldIsRefusedAndItsConnectionClosed) {
    const char* const framings[] = {
        "Transfer-Encoding: identity",       "Transfer-Encoding: gzip", "Transfer-Encoding: gzip, chunked",
        "Content-Length: -5",                "Content-Length: 99999999999999999999",
        "Content-Length: 12abc",             "Content-Length: 3\r\nContent-Length: 4",
    };
    for (const char* method : {"POST", "GET"}) {
        for (const char* framing : framings) {
            SCOPED_TRACE(std::string(method) + " with " + framing);
            server().clearRequestLog();
            const std::string answer =
                sendRaw(server(), std::string(method) + " /wire/echo HTTP/1.1\r\nHost: localhost\r\n" + framing +
                                       "\r\n\r\nabc");
            EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
            EXPECT_EQ(answer.find("(still open)"), std::string::npos) << "the connection was closed";
            EXPECT_TRUE(server().requestLog().empty());
        }
    }
    // A length or coding it reads is answered as before.
    devserver::Fault ok;
    ok.status = 200;
    ok.body = "ok";
    server().injectFault("/wire/echo", ok);
    for (const char* framing : {"Content-Length: 3", "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0"}) {
        SCOPED_TRACE(framing);
        server().clearRequestLog();
        const std::string answer = sendRaw(
            server(), std::string("POST /wire/echo HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n") + framing +
                          (framing[0] == 'C' ? "\r\n\r\nabc" : "\r\n\r\n"));
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].body, "abc");
    }
}

}  // namespace
