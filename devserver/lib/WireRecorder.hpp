#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <openssl/ssl.h>

namespace devserver {

// A request's head as it came over the wire: the request line and the header lines in order.
struct RawHead {
    std::string requestLine;
    std::vector<std::pair<std::string, std::string>> headers;
};

// Watches the plain text that the server's TLS connections read, so the request log can show
// headers in the order they were sent (the HTTP library keeps them sorted by name). It sees the
// reads because this library defines SSL_read and SSL_free, which take precedence over OpenSSL's
// in the program that links it and forward to them; client connections pass straight through.
class WireRecorder {
public:
    static WireRecorder& shared();

    // The oldest head read on this connection that has not been taken yet.
    std::optional<RawHead> takeHead(const SSL* connection);
    // Shuts down every server connection made from this context (ends keep-alive waits at stop).
    void shutdownConnections(const SSL_CTX* context);

    void feed(const SSL* connection, const char* data, size_t length);
    void forget(const SSL* connection);

private:
    struct Connection {
        std::string head;
        size_t bodyLeft = 0;
        bool lost = false;  // framing not followed (chunked body, oversized head): stop recording
        std::deque<RawHead> heads;
    };
    WireRecorder() = default;
    void finishHead(Connection& connection);

    std::mutex mutex_;
    std::unordered_map<const SSL*, Connection> connections_;
};

}  // namespace devserver
