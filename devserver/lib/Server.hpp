#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// One request as the server saw it.
struct LoggedRequest {
    std::string method;
    std::string target;  // path and query, as sent
    // In the order received, as read off the connection (value without the blanks after the colon).
    // Should the wire not be readable, they come in the HTTP library's order (sorted by name).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A fault to inject on every request whose path (without query) equals the key.
struct Fault {
    std::optional<int> status{};           // answer with this status
    std::optional<std::string> body{};     // answer with these raw bytes (may be empty or not UTF-8)
    std::optional<std::string> location{}; // with a 3xx status: where the answer redirects to
    std::chrono::milliseconds delay{0};    // wait before answering (alone: then the endpoint answers)
    bool dropConnection = false;           // close the connection without an answer
    bool truncateBody = false;             // announce a longer body than is sent, send it, close
    int times = -1;                        // how many requests it applies to; -1: until cleared
    bool held = false;                     // wait until releaseHeld(), clearFaults(), reset() or stop()
};
// Without status and body, a fault changes only the delivery of the endpoint's own answer. A client
// may retry a GET that got nothing on a reused connection once: drop faults meant to be seen by a
// GET should apply to more than one request.

// The retailer's REST API over HTTPS on loopback, with its own test CA made at start-up.
class Server {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 0;                 // 0: an ephemeral port
        std::string dataDirectory;    // fixtures; empty: the bundled devserver/data
        // The /__admin/ API for out-of-process tests and the demo, answered to loopback clients only:
        //   POST /__admin/faults {"path", "status", "body", "location", "delayMs", "dropConnection",
        //                         "truncateBody", "times"}
        //   DELETE /__admin/faults, GET|DELETE /__admin/requests, POST /__admin/reset,
        //   GET /__admin/otp?phone=... → {"OTP": ...}
        bool adminEndpoints = false;
    };

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Starts listening on a background thread; returns once it accepts connections.
    void start();
    void stop();
    int port() const;

    // PEM file of the test CA that signed the server's certificate (for the client to trust).
    std::string caFile() const;
    // The host names its certificate is valid for: the module's two origins' hosts (acceptance-test
    // first, then production). The certificate also covers localhost, 127.0.0.1 and ::1.
    static std::vector<std::string> hostNames();

    void injectFault(const std::string& path, Fault fault);
    // Clearing the faults also lets the held requests go on.
    void clearFaults();
    // Lets every held request go on, those still on their way to the server too: the faults in
    // place hold no more (a test orders events this way, not by delays).
    void releaseHeld();

    std::vector<LoggedRequest> requestLog() const;
    void clearRequestLog();

    // Back to the seeded state: customers, tokens, OTPs, orders, addresses; faults and log cleared.
    void reset();

    // The OTP last "sent" to a phone number, if any.
    std::optional<std::string> lastOtp(const std::string& phone) const;

    struct Impl;
private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
