#include "tests/support/TestServer.hpp"

#include <curl/curl.h>

#include <gtest/gtest.h>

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

}  // namespace
