#include "devserver/lib/Server.hpp"

#include "devserver/lib/Certificates.hpp"
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Router.hpp"
#include "devserver/lib/Routes.hpp"
#include "devserver/lib/State.hpp"
#include "devserver/lib/WireRecorder.hpp"

#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace devserver {

namespace {

#ifdef QUELVO_DEVSERVER_DATA
const char* const bundledData = QUELVO_DEVSERVER_DATA;
#else
const char* const bundledData = "devserver/data";
#endif

const std::string adminPrefix = "/__admin/";

bool isLoopback(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

std::string writeTemporaryFile(const std::string& text) {
    const char* directory = std::getenv("TMPDIR");
    std::string pattern = std::string(directory && *directory ? directory : "/tmp") + "/quelvo-devserver-ca-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    int fd = ::mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("devserver: cannot create the CA file " + pattern);
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written) throw std::runtime_error("devserver: cannot write the CA file " + std::string(path.data()));
    return path.data();
}

// Announces more bytes than the body holds, sends the body, then ends the connection.
void truncate(httplib::Response& response) {
    std::string body = std::move(response.body);
    response.body.clear();
    std::string type = response.get_header_value("Content-Type");
    if (type.empty()) type = "application/json; charset=utf-8";
    response.set_content_provider(body.size() + 64, type, [body](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= body.size()) return false;
        sink.write(body.data() + offset, body.size() - offset);
        return true;
    });
}

// How a request tells the length of its body.
enum class Framing {
    none,      // neither a length nor a transfer coding
    stated,    // a length the library reads as written, or the chunked coding alone
    unusable,  // a transfer coding other than chunked alone, or a length that is not one number
};

Framing framingOf(const httplib::Request& request) {
    const auto codings = request.get_header_value_count("Transfer-Encoding");
    const auto lengths = request.get_header_value_count("Content-Length");
    if (codings > 0) {
        // The library decodes nothing but "chunked", and reads a body of any other coding until the end.
        const std::string coding = request.get_header_value("Transfer-Encoding");
        return codings == 1 && strcasecmp(coding.c_str(), "chunked") == 0 ? Framing::stated : Framing::unusable;
    }
    if (lengths == 0) return Framing::none;
    std::optional<uint64_t> length;
    for (size_t i = 0; i < lengths; ++i) {
        const std::string text = request.get_header_value("Content-Length", i);
        uint64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return Framing::unusable;
        if (length && *length != value) return Framing::unusable;
        length = value;
    }
    return Framing::stated;
}

nlohmann::json loggedRequestJSON(const LoggedRequest& entry) {
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : entry.headers) headers.push_back({name, value});
    return {{"method", entry.method}, {"target", entry.target}, {"headers", headers}, {"body", entry.body}};
}

}  // namespace

struct Server::Impl {
    explicit Impl(Options options)
        : options(std::move(options)),
          certificates(Server::hostNames()),
          caPath(writeTemporaryFile(certificates.authorityPEM())),
          state(this->options.dataDirectory.empty() ? bundledData : this->options.dataDirectory) {
        addAllRoutes(router);
    }

    ~Impl() { ::unlink(caPath.c_str()); }

    void handle(const httplib::Request& request, httplib::Response& response);
    void handleAdmin(const httplib::Request& request, httplib::Response& response);
    std::optional<Fault> takeFault(const std::string& path);
    // Waits in real time, returning early when the server stops.
    void sleep(std::chrono::milliseconds delay);
    // Waits until the held requests taken before `releases` reached `heldAt` are let go.
    void hold(uint64_t heldAt);

    Options options;
    Certificates certificates;
    std::string caPath;
    Router router;

    std::mutex stateMutex;  // one handler at a time
    State state;

    mutable std::mutex controlMutex;  // faults, log, stopping
    std::condition_variable stopSignal;
    bool stopping = false;
    uint64_t releases = 0;  // how many times the held requests were let go
    std::map<std::string, Fault> faults;
    std::vector<LoggedRequest> log;

    std::unique_ptr<httplib::SSLServer> http;
    std::thread listener;
    int port = 0;
};

std::optional<Fault> Server::Impl::takeFault(const std::string& path) {
    auto found = faults.find(path);
    if (found == faults.end()) return std::nullopt;
    Fault fault = found->second;
    if (found->second.times > 0 && --found->second.times == 0) faults.erase(found);
    return fault;
}

void Server::Impl::sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(controlMutex);
    stopSignal.wait_for(lock, delay, [&] { return stopping; });
}

void Server::Impl::hold(uint64_t heldAt) {
    std::unique_lock lock(controlMutex);
    stopSignal.wait(lock, [&] { return stopping || releases != heldAt; });
}

void Server::Impl::handle(const httplib::Request& request, httplib::Response& response) {
    if (request.path.rfind(adminPrefix, 0) == 0) {
        if (options.adminEndpoints && isLoopback(request.remote_addr)) return handleAdmin(request, response);
        return replyMessage(response, 404, "Không tìm thấy");
    }

    LoggedRequest entry{request.method, request.target, {}, request.body};
    if (auto head = WireRecorder::shared().takeHead(request.ssl)) {
        entry.headers = std::move(head->headers);
    } else {
        // Not seen on the wire: the library's order (sorted by name) is the best there is.
        entry.headers.assign(request.headers.begin(), request.headers.end());
    }
    std::optional<Fault> fault;
    uint64_t heldAt = 0;
    {
        std::lock_guard lock(controlMutex);
        log.push_back(std::move(entry));
        fault = takeFault(request.path);
        heldAt = releases;
    }

    if (fault) {
        if (fault->held) hold(heldAt);
        if (fault->delay.count() > 0) sleep(fault->delay);
        if (fault->dropConnection) {
            // Closing the socket under the library makes its answer fail: the client gets nothing.
            if (request.ssl) ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
            return;
        }
        if (fault->status || fault->body) {
            response.status = fault->status.value_or(200);
            response.body = fault->body.value_or("");
            response.set_header("Content-Type", "application/json; charset=utf-8");
            if (fault->location) response.set_header("Location", *fault->location);
            if (fault->truncateBody) truncate(response);
            return;
        }
    }

    {
        std::lock_guard lock(stateMutex);
        if (const Handler* handler = router.find(request.method, request.path)) {
            try {
                (*handler)(request, response, state);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "devserver: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                             error.what());
                replyMessage(response, 500, "Đã có lỗi xảy ra trên máy chủ");
            }
        } else if (router.hasPath(request.path)) {
            replyMessage(response, 405, "Phương thức không được hỗ trợ");
        } else {
            replyMessage(response, 404, "Không tìm thấy");
        }
    }
    if (fault && fault->truncateBody) truncate(response);
}

void Server::Impl::handleAdmin(const httplib::Request& request, httplib::Response& response) {
    std::string what = request.path.substr(adminPrefix.size());
    if (what == "faults" && request.method == "POST") {
        auto body = bodyObject(request);
        auto path = body ? stringField(*body, "path") : std::nullopt;
        if (!path) return replyMessage(response, 400, "\"path\" is required");
        Fault fault;
        try {
            if (body->contains("status")) fault.status = body->at("status").get<int>();
            if (body->contains("body")) fault.body = body->at("body").get<std::string>();
            if (body->contains("location")) fault.location = body->at("location").get<std::string>();
            fault.delay = std::chrono::milliseconds(body->value("delayMs", 0));
            fault.dropConnection = body->value("dropConnection", false);
            fault.truncateBody = body->value("truncateBody", false);
            fault.times = body->value("times", -1);
        } catch (const nlohmann::json::exception& error) {
            return replyMessage(response, 400, error.what());
        }
        std::lock_guard lock(controlMutex);
        faults[*path] = fault;
        return replyJSON(response, 200, nlohmann::json::object());
    }
    if (what == "faults" && request.method == "DELETE") {
        std::lock_guard lock(controlMutex);
        faults.clear();
        return replyJSON(response, 200, nlohmann::json::object());
    }
    if (what == "requests" && request.method == "GET") {
        nlohmann::json entries = nlohmann::json::array();
        std::lock_guard lock(controlMutex);
        for (const auto& entry : log) entries.push_back(loggedRequestJSON(entry));
        return replyJSON(response, 200, entries);
    }
    if (what == "requests" && request.method == "DELETE") {
        std::lock_guard lock(controlMutex);
        log.clear();
        return replyJSON(response, 200, nlohmann::json::object());
    }
    if (what == "reset" && request.method == "POST") {
        {
            std::lock_guard lock(stateMutex);
            state.reset();
        }
        std::lock_guard lock(controlMutex);
        faults.clear();
        log.clear();
        return replyJSON(response, 200, nlohmann::json::object());
    }
    if (what == "otp" && request.method == "GET") {
        std::lock_guard lock(stateMutex);
        auto found = state.lastOtps.find(request.get_param_value("phone"));
        if (found == state.lastOtps.end()) return replyMessage(response, 404, "No code was sent to this phone");
        return replyJSON(response, 200, {{"OTP", found->second}});
    }
    replyMessage(response, 404, "Không tìm thấy");
}

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() { stop(); }

std::vector<std::string> Server::hostNames() { return {"uat.quelvo.example", "api.quelvo.example"}; }

void Server::start() {
    if (impl_->http) return;
    // A client that goes away mid-answer must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    auto http = std::make_unique<httplib::SSLServer>(impl_->certificates.serverCertificate(),
                                                     impl_->certificates.serverKey());
    if (!http->is_valid()) throw std::runtime_error("devserver: TLS set-up failed");
    http->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Address reuse only: the library's default port sharing would let a second server take half the traffic.
    http->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Headers and body go out as separate TLS records; with Nagle's algorithm the second waits for
    // the client's delayed ACK of the first, about 40 ms on every answer.
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(1000);
    http->set_keep_alive_timeout(5);
    // A client on a busy machine may stall for seconds within a handshake (its first one loads the
    // whole CA bundle) or a request: it is waited for as long as the client itself waits for us.
    http->set_read_timeout(60, 0);
    http->set_write_timeout(60, 0);
    auto handler = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->handle(request, response);
    };
    // Answered before the library starts reading a body it would read until the connection ends
    // (or for a length it misread): a request whose body length cannot be told is refused and its
    // connection closed, as HTTP/1.1 requires; one that states no length and is not chunked has no body.
    http->set_pre_routing_handler([impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        const Framing framing = framingOf(request);
        if (framing == Framing::unusable) {
            replyMessage(response, 400, "Không xác định được độ dài yêu cầu");
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        }
        const bool bodyRead = request.method == "POST" || request.method == "PUT" || request.method == "PATCH" ||
                              request.method == "DELETE";
        if (framing == Framing::stated || !bodyRead) return httplib::Server::HandlerResponse::Unhandled;
        impl->handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Called once the answer is written. The library keeps a connection open after an answer that
    // says it closes it, and would read what follows (the body it refused) as the next request.
    http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        if (request.ssl && response.get_header_value("Connection") == "close")
            ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
    });
    http->Get(".*", handler);
    http->Post(".*", handler);
    http->Put(".*", handler);
    http->Delete(".*", handler);
    http->Patch(".*", handler);
    http->Options(".*", handler);

    const auto& address = impl_->options.address;
    int port = impl_->options.port;
    if (port == 0) {
        port = http->bind_to_any_port(address);
        if (port < 0) throw std::runtime_error("devserver: cannot listen on " + address);
    } else if (!http->bind_to_port(address, port)) {
        throw std::runtime_error("devserver: cannot listen on " + address + ":" + std::to_string(port));
    }
    {
        std::lock_guard lock(impl_->controlMutex);
        impl_->stopping = false;
    }
    impl_->port = port;
    // The socket already listens: connections made from here on wait in its backlog.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    impl_->listener = std::thread([server = http.get(), ended] {
        server->listen_after_bind();
        *ended = true;
    });
    // The library's stop() does nothing until its listener runs, and that listener would then wait
    // for a connection for ever: a stop right after start must find it running.
    while (!http->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::microseconds(100));
    impl_->http = std::move(http);
}

void Server::stop() {
    if (!impl_->http) return;
    {
        std::lock_guard lock(impl_->controlMutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    impl_->http->stop();
    // Idle keep-alive connections would otherwise hold the worker threads until they time out.
    WireRecorder::shared().shutdownConnections(impl_->http->ssl_context());
    impl_->listener.join();
    impl_->http.reset();
}

int Server::port() const { return impl_->port; }

std::string Server::caFile() const { return impl_->caPath; }

void Server::injectFault(const std::string& path, Fault fault) {
    std::lock_guard lock(impl_->controlMutex);
    impl_->faults[path] = std::move(fault);
}

void Server::clearFaults() {
    {
        std::lock_guard lock(impl_->controlMutex);
        impl_->faults.clear();
    }
    releaseHeld();
}

void Server::releaseHeld() {
    {
        std::lock_guard lock(impl_->controlMutex);
        ++impl_->releases;
        // A request still on its way to the server is let go as well.
        for (auto& [path, fault] : impl_->faults) fault.held = false;
    }
    impl_->stopSignal.notify_all();
}

std::vector<LoggedRequest> Server::requestLog() const {
    std::lock_guard lock(impl_->controlMutex);
    return impl_->log;
}

void Server::clearRequestLog() {
    std::lock_guard lock(impl_->controlMutex);
    impl_->log.clear();
}

void Server::reset() {
    {
        std::lock_guard lock(impl_->stateMutex);
        impl_->state.reset();
    }
    {
        std::lock_guard lock(impl_->controlMutex);
        impl_->faults.clear();
        impl_->log.clear();
    }
    releaseHeld();
}

std::optional<std::string> Server::lastOtp(const std::string& phone) const {
    std::lock_guard lock(impl_->stateMutex);
    auto found = impl_->state.lastOtps.find(phone);
    if (found == impl_->state.lastOtps.end()) return std::nullopt;
    return found->second;
}

}  // namespace devserver
