/*
 * Records the request heads that the server's TLS connections read. It does this by defining
 * SSL_read and SSL_free, which forward to the definitions found next through dlsym. Each server
 * read is fed byte by byte into a parser for that connection, kept in a map keyed by the SSL
 * pointer under one mutex. Finished heads queue up until takeHead hands them out oldest first, and
 * body bytes counted by Content-Length are skipped. SSL_free drops a connection's state before
 * forwarding, so a later connection at the same address starts clean.
 */
#include "devserver/lib/WireRecorder.hpp"

#include <dlfcn.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

// A head that grows past this without its closing blank line marks the connection lost, which
// bounds the memory each connection can hold.
constexpr size_t maxHeadSize = 64 * 1024;

bool equalsIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    // Equal only when both texts end together, so a prefix or a longer name such as
    // "Content-Lengths" does not match.
    return i == a.size() && !b[i];
}

}  // namespace

WireRecorder& WireRecorder::shared() {
    // Never destroyed: OpenSSL may still free connections while the process exits.
    static WireRecorder* recorder = new WireRecorder();
    return *recorder;
}

std::optional<RawHead> WireRecorder::takeHead(const SSL* connection) {
    std::lock_guard lock(mutex_);
    auto found = connections_.find(connection);
    if (found == connections_.end() || found->second.heads.empty()) return std::nullopt;
    RawHead head = std::move(found->second.heads.front());
    found->second.heads.pop_front();
    return head;
}

void WireRecorder::shutdownConnections(const SSL_CTX* context) {
    std::lock_guard lock(mutex_);
    for (const auto& [connection, state] : connections_) {
        if (SSL_get_SSL_CTX(connection) == context) ::shutdown(SSL_get_fd(connection), SHUT_RDWR);
    }
}

void WireRecorder::feed(const SSL* connection, const char* data, size_t length) {
    std::lock_guard lock(mutex_);
    Connection& state = connections_[connection];
    size_t i = 0;
    // Once lost, every later byte of the connection is ignored, since its framing is no longer
    // being followed.
    while (i < length && !state.lost) {
        if (state.bodyLeft > 0) {
            // Body bytes are skipped in bulk: with 10 left and a 4-byte read, all 4 are skipped
            // and 6 remain for the next read.
            size_t skip = std::min(state.bodyLeft, length - i);
            state.bodyLeft -= skip;
            i += skip;
            continue;
        }
        state.head += data[i++];
        // A head that is only CRLF is dropped, so a line break sent after a body does not begin
        // the next head.
        if (state.head == "\r\n") state.head.clear();  // blank line between requests
        if (state.head.size() >= 4 && state.head.compare(state.head.size() - 4, 4, "\r\n\r\n") == 0) finishHead(state);
        else if (state.head.size() > maxHeadSize) state.lost = true;
    }
}

void WireRecorder::finishHead(Connection& state) {
    RawHead head;
    size_t start = 0;
    bool first = true;
    while (start < state.head.size()) {
        size_t end = state.head.find("\r\n", start);
        // end == start is the empty line that closes the head; parsing stops there.
        if (end == std::string::npos || end == start) break;
        std::string line = state.head.substr(start, end - start);
        start = end + 2;
        if (first) {
            head.requestLine = line;
            first = false;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        // Leading spaces and tabs are cut from the value, and an all-blank value becomes empty.
        value.erase(0, value.find_first_not_of(" \t") == std::string::npos ? value.size() : value.find_first_not_of(" \t"));
        head.headers.emplace_back(line.substr(0, colon), value);
    }
    state.head.clear();
    for (const auto& [name, value] : head.headers) {
        // strtoull gives 0 for a value that is not a number, so no body is skipped. A
        // Transfer-Encoding header means the body's length cannot be told from the head, so
        // recording stops.
        if (equalsIgnoringCase(name, "Content-Length")) state.bodyLeft = std::strtoull(value.c_str(), nullptr, 10);
        if (equalsIgnoringCase(name, "Transfer-Encoding")) state.lost = true;
    }
    state.heads.push_back(std::move(head));
}

void WireRecorder::forget(const SSL* connection) {
    std::lock_guard lock(mutex_);
    connections_.erase(connection);
}

}  // namespace devserver

// The hooks. They keep OpenSSL's exact signatures and forward to the next definition (OpenSSL's own).
extern "C" int SSL_read(SSL* ssl, void* buffer, int size) {
    using Read = int (*)(SSL*, void*, int);
    // Looked up once, on the first call; RTLD_NEXT finds the next definition after this library in
    // the search order.
    static Read next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "SSL_read"));
    int count = next(ssl, buffer, size);
    // Only server connections that read data are fed; a count of zero or less is passed back
    // untouched.
    if (count > 0 && SSL_is_server(ssl)) {
        devserver::WireRecorder::shared().feed(ssl, static_cast<const char*>(buffer), static_cast<size_t>(count));
    }
    return count;
}

extern "C" void SSL_free(SSL* ssl) {
    using Free = void (*)(SSL*);
    static Free next = reinterpret_cast<Free>(dlsym(RTLD_NEXT, "SSL_free"));
    // The state is erased before OpenSSL's SSL_free runs, while the pointer still names a live
    // connection.
    if (ssl && SSL_is_server(ssl)) devserver::WireRecorder::shared().forget(ssl);
    next(ssl);
}
