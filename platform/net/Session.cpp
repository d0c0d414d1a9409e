#include "platform/net/Session.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/net/URL.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace net {

std::string rawValue(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::GET: return "GET";
        case HTTPMethod::POST: return "POST";
        case HTTPMethod::PUT: return "PUT";
        case HTTPMethod::DELETE: return "DELETE";
    }
    return "GET";
}

namespace {

constexpr long requestTimeoutSeconds = 60;
constexpr long maxRedirects = 16;
constexpr const char* emptyBodyText = "Response could not be serialized, input data was nil or zero length.";
constexpr const char* transferFailurePrefix = "URLSessionTask failed with error: ";

std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void queryComponents(const std::string& key, const nlohmann::json& value,
                     std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) queryComponents(key + "[" + it.key() + "]", it.value(), out);
    } else if (value.is_array()) {
        for (const auto& element : value) queryComponents(key + "[]", element, out);
    } else if (value.is_boolean()) {
        out.emplace_back(key, value.get<bool>() ? "1" : "0");
    } else if (value.is_string()) {
        out.emplace_back(key, value.get<std::string>());
    } else if (value.is_null()) {
        out.emplace_back(key, "");
    } else {
        out.emplace_back(key, jsonText(value));
    }
}

// Keys in sorted order (a JSON object keeps them sorted), each key and value percent-encoded.
std::string queryString(const nlohmann::json& parameters) {
    std::vector<std::pair<std::string, std::string>> components;
    if (parameters.is_object()) {
        for (auto it = parameters.begin(); it != parameters.end(); ++it) queryComponents(it.key(), it.value(), components);
    }
    std::string query;
    for (const auto& [key, value] : components) {
        if (!query.empty()) query += '&';
        query += foundation::percentEncoded(key) + "=" + foundation::percentEncoded(value);
    }
    return query;
}

std::string appendingQuery(const std::string& url, const std::string& query) {
    if (query.empty()) return url;
    size_t fragment = url.find('#');
    std::string base = url.substr(0, fragment);
    std::string tail = fragment == std::string::npos ? "" : url.substr(fragment);
    char separator = base.find('?') == std::string::npos ? '?' : (base.back() == '?' || base.back() == '&' ? '\0' : '&');
    if (separator) base += separator;
    return base + query + tail;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

bool names(const HTTPHeaders& headers, const std::string& name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) { return equalsIgnoringCase(header.first, name); });
}

// "scheme://host:port" of an absolute URL, the port always written; nothing for text that is not one.
std::optional<std::string> originOf(const std::string& url) {
    CURLU* parts = curl_url();
    if (!parts) return std::nullopt;
    std::optional<std::string> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string text = std::string(scheme) + "://" + host + ":" + port;
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        origin = std::move(text);
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parts);
    return origin;
}

// A header line that could end the header block or start another one would let a value rewrite the request.
bool isSafeHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (c <= ' ' || c == ':' || c >= 127) return false;
    }
    for (unsigned char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
    }
    return true;
}

std::string describe(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return "Could not connect to the server.";
        case CURLE_OPERATION_TIMEDOUT:
            return "The request timed out.";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "A server with the specified hostname could not be found.";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return "An SSL error has occurred and a secure connection to the server cannot be made.";
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return "The network connection was lost.";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return "unsupported URL";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many HTTP redirects";
        case CURLE_BAD_CONTENT_ENCODING:
            return "cannot decode raw data";
        case CURLE_OUT_OF_MEMORY:
            return "The operation couldn't be completed. Cannot allocate memory";
        default:
            return std::string("The operation couldn't be completed. (") + curl_easy_strerror(code) + ")";
    }
}

// The main-queue task that answers a request. It is the only owner of the completion, so whatever
// the completion captured (screens, presenters, cells) is destroyed on the main thread when the task
// has run, never on the thread that finished the transfer.
dispatch::Task delivery(std::function<void(Response)> completion, Response response) {
    return [completion = std::move(completion), response = std::move(response)]() mutable {
        if (completion) completion(std::move(response));
        completion = nullptr;
    };
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

struct Session::Impl {
    // What the next hop of a request is made from.
    struct Hops {
        HTTPMethod method = HTTPMethod::GET;
        HTTPHeaders headers;      // the caller's, with the Content-Type that goes with the body
        bool hasBody = false;
        std::string firstURL;     // whose origin alone is sent the credentials and the body
        int followed = 0;         // redirects followed so far
        bool usedTLS = false;     // some hop went over TLS
        bool changesState = false;  // the first hop was not a GET: every hop on a connection of its own
    };

    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        curl_slist* connectTo = nullptr;
        std::string body;
        std::string received;
        HTTPHeaders responseHeaders;
        size_t maxBytes = 0;  // 0: no limit
        bool tooLarge = false;
        std::optional<std::string> presetError;  // fails without a transfer (dataTask with a bad URL)
        // Set for a request (not for a data task): its redirects are followed here, one transfer a hop.
        std::optional<Hops> hops;
        std::function<void(Response)> completion;
        std::function<void(std::optional<std::string>, std::optional<std::string>)> dataCompletion;

        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
            curl_slist_free_all(connectTo);
        }
    };

    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Enough parallel connections per host for the start-up fetches to run together, and a pool
        // that keeps them for reuse between bursts.
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 16L);
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 32L);
        systemBundlePath = defaultCAPath();
        worker = std::thread([this] { run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        worker.join();
        pending.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
        if (!caDirectory.empty()) std::filesystem::remove_all(caDirectory);
    }

    static std::string defaultCAPath() {
        std::string path = "/etc/ssl/certs/ca-certificates.crt";
        if (CURL* probe = curl_easy_init()) {
            char* built = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &built) == CURLE_OK && built && *built) path = built;
            curl_easy_cleanup(probe);
        }
        return path;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* context) {
        auto* transfer = static_cast<Transfer*>(context);
        size_t length = size * count;
        if (transfer->maxBytes && transfer->received.size() + length > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;  // aborts the transfer
        }
        transfer->received.append(data, length);
        return length;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* context) {
        auto* transfer = static_cast<Transfer*>(context);
        size_t length = size * count;
        std::string line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) {
            transfer->responseHeaders.clear();  // a new response (after a redirect or an interim answer)
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            size_t start = value.find_first_not_of(" \t");
            value = start == std::string::npos ? "" : value.substr(start);
            transfer->responseHeaders.emplace_back(line.substr(0, colon), value);
        }
        return length;
    }

    std::unique_ptr<Transfer> makeTransfer(const std::string& url, bool https) {
        auto transfer = std::make_unique<Transfer>();
        transfer->easy = curl_easy_init();
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never leaves TLS once it was used: headers such as the bearer token go along.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Servers commonly drop a connection after 5 s idle; reusing one at that moment races their
        // close and loses the request, so an older idle connection is left for a fresh one.
        curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, 4L);
        // The time-out is for silence, not for the whole exchange: a slow but steady answer is kept.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, requestTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, requestTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

        std::lock_guard lock(mutex);
        // A bundle file (not a blob) lets curl parse it once and share the store between connections.
        // The store is only shared when it comes from one file alone, so the default CA folder is cleared.
        const std::string& bundle = caFile.empty() ? systemBundlePath : caFile;
        curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        for (const auto& entry : hostMappings) transfer->connectTo = curl_slist_append(transfer->connectTo, entry.c_str());
        if (transfer->connectTo) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, transfer->connectTo);
        return transfer;
    }

    // Sets the method, the body and the header lines on a transfer made by makeTransfer.
    static void setRequest(Transfer& transfer, HTTPMethod method, const HTTPHeaders& headers, std::string body,
                           bool hasBody) {
        CURL* easy = transfer.easy;
        transfer.body = std::move(body);
        for (const auto& [name, value] : headers) {
            // curl drops a header given as "Name:" with no value; "Name;" sends it empty.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            transfer.headers = curl_slist_append(transfer.headers, line.c_str());
        }
        if (method == HTTPMethod::GET) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            if (hasBody) {
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
            }
        } else {
            // Other methods always state their length (0 without a body), so a server knows where the request ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, rawValue(method).c_str());
            if (!hasBody && !names(headers, "Content-Type"))
                transfer.headers = curl_slist_append(transfer.headers, "Content-Type:");
        }
        if (transfer.hops) {
            // Each hop is a transfer of its own, made by redirected(), which decides what goes along.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
            // On a reused connection that the server has just closed, curl sends the request again
            // unseen, whatever its method: an order or an OTP would go out twice. A new connection
            // fails once instead, and the caller sees that failure; it is kept for later requests.
            if (transfer.hops->changesState) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        }
        if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }

    // The next hop when a request was answered with a redirect, or nothing when the transfer's
    // outcome is its answer (a refused redirect is then set as its error). 307 and 308 keep the
    // method and body; 303 makes a GET without a body, and so do 301 and 302 of a POST.
    std::unique_ptr<Transfer> redirected(Transfer& transfer, CURLcode result) {
        if (!transfer.hops || result != CURLE_OK) return nullptr;
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        if (!redirect || !location) return nullptr;
        Hops& hops = *transfer.hops;
        if (hops.followed >= maxRedirects) {
            transfer.presetError = transferFailurePrefix + describe(CURLE_TOO_MANY_REDIRECTS);
            return nullptr;
        }
        const std::string url = location;
        const auto origin = originOf(url);
        const bool https = origin && origin->rfind("https://", 0) == 0;
        // TLS is never left once used: the headers (the bearer token among them) go along.
        if (!origin || (!https && (hops.usedTLS || origin->rfind("http://", 0) != 0))) {
            transfer.presetError = transferFailurePrefix + describe(CURLE_UNSUPPORTED_PROTOCOL);
            return nullptr;
        }
        const bool keepsMethod = status == 307 || status == 308 || (status != 303 && hops.method != HTTPMethod::POST);
        // What the customer sent (a password, an OTP, an address) goes only where it was sent.
        const bool sameOrigin = *origin == originOf(hops.firstURL);
        if (!sameOrigin && keepsMethod && hops.hasBody) {
            transfer.presetError = transferFailurePrefix + describe(CURLE_UNSUPPORTED_PROTOCOL);
            return nullptr;
        }
        connectionsOpened += connectionsOf(transfer);

        if (!keepsMethod) {
            hops.method = HTTPMethod::GET;
            hops.hasBody = false;
            transfer.body.clear();
            std::erase_if(hops.headers, [](const auto& header) { return equalsIgnoringCase(header.first, "Content-Type"); });
        }
        ++hops.followed;
        hops.usedTLS = hops.usedTLS || https;
        // Credentials, and the name they were given for, go only to the origin they were given to.
        HTTPHeaders headers = hops.headers;
        if (!sameOrigin) {
            std::erase_if(headers, [](const auto& header) {
                return equalsIgnoringCase(header.first, "Authorization") || equalsIgnoringCase(header.first, "Cookie") ||
                       equalsIgnoringCase(header.first, "UserName");
            });
        }
        auto next = makeTransfer(url, https);
        next->hops = std::move(hops);
        next->completion = std::move(transfer.completion);
        setRequest(*next, next->hops->method, headers, std::move(transfer.body), next->hops->hasBody);
        return next;
    }

    static long connectionsOf(Transfer& transfer) {
        long connects = 0;
        if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_NUM_CONNECTS, &connects);
        return connects;
    }

    void enqueue(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            pending.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi);
    }

    void run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                incoming.swap(pending);
            }
            for (auto& transfer : incoming) {
                if (transfer->presetError) {
                    finish(std::move(transfer), CURLE_OK);
                    continue;
                }
                CURL* easy = transfer->easy;
                active[easy] = std::move(transfer);
                curl_multi_add_handle(multi, easy);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                CURLcode result = message->data.result;
                curl_multi_remove_handle(multi, easy);
                auto found = active.find(easy);
                if (found == active.end()) continue;
                auto transfer = std::move(found->second);
                active.erase(found);
                if (auto next = redirected(*transfer, result)) {
                    CURL* hop = next->easy;
                    active[hop] = std::move(next);
                    curl_multi_add_handle(multi, hop);
                    continue;
                }
                finish(std::move(transfer), result);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Shutting down with the process: transfers still running are dropped unanswered.
        for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    }

    void finish(std::unique_ptr<Transfer> transfer, CURLcode result) {
        long status = 0;
        if (transfer->easy) curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        connectionsOpened += connectionsOf(*transfer);

        std::optional<std::string> failure = transfer->presetError;
        if (!failure && (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)) failure = "The data exceeds the maximum allowed size.";
        if (!failure && result != CURLE_OK) failure = transferFailurePrefix + describe(result);

        if (transfer->dataCompletion) {
            auto completion = std::move(transfer->dataCompletion);
            std::optional<std::string> data;
            if (!failure) data = std::move(transfer->received);
            transfer.reset();
            completion(std::move(data), std::move(failure));
            // Ends after the completion ran, so its own hop to the main queue is already there. The
            // completion goes along, so what it captured is let go on the main thread, not here.
            dispatch::main().finishExternalWork([completion = std::move(completion)] {});
            return;
        }

        Response response;
        response.statusCode = status > 0 ? status : -1;
        response.headers = std::move(transfer->responseHeaders);
        if (failure) {
            response.error = std::move(failure);
        } else if (transfer->received.empty() && status != 204 && status != 205) {
            response.error = emptyBodyText;
        } else {
            response.data = std::move(transfer->received);
        }
        auto completion = std::move(transfer->completion);
        transfer.reset();
        dispatch::main().finishExternalWork(delivery(std::move(completion), std::move(response)));
    }

    mutable std::mutex mutex;
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> pending;
    std::vector<std::string> hostMappings;  // "host:port:address:port", as curl takes them
    std::vector<std::string> extraCAs;
    std::string caDirectory;  // private folder of the bundle files written so far
    std::string caFile;       // system bundle plus extras; empty: curl's default
    int caGeneration = 0;
    std::string systemBundlePath;
    std::atomic<long> connectionsOpened{0};
    CURLM* multi = nullptr;
    std::thread worker;
};

Session& Session::shared() {
    static Session session;
    return session;
}

Session::Session() : impl_(std::make_unique<Impl>()) {}

Session::~Session() = default;

void Session::request(Request request, std::function<void(Response)> completion) {
    dispatch::main().beginExternalWork();
    auto fail = [&](long status, std::string error) {
        Response response;
        response.statusCode = status;
        response.error = std::move(error);
        dispatch::main().finishExternalWork(delivery(std::move(completion), std::move(response)));
    };

    std::string url = request.url;
    if (request.encoding == ParameterEncoding::urlQuery && request.parameters && !request.parameters->empty()) {
        url = appendingQuery(url, queryString(*request.parameters));
    }
    auto parsed = URL::make(url);
    if (!parsed) return fail(-1, "URL is not valid: " + request.url);
    const std::string& scheme = parsed->scheme();

    HTTPHeaders headers = request.headers.value_or(HTTPHeaders{});
    for (const auto& [name, value] : headers) {
        if (!isSafeHeader(name, value)) {
            return fail(-1, std::string(transferFailurePrefix) + "A header of the request is not valid.");
        }
    }

    bool hasBody = request.encoding == ParameterEncoding::jsonBody && request.parameters.has_value();
    std::string body = hasBody ? jsonText(*request.parameters) : std::string();
    if (hasBody && !names(headers, "Content-Type")) headers.emplace_back("Content-Type", "application/json");

    auto transfer = impl_->makeTransfer(url, scheme == "https");
    transfer->completion = std::move(completion);
    transfer->hops = Impl::Hops{request.method, headers, hasBody, url, 0, scheme == "https",
                                request.method != HTTPMethod::GET};
    Impl::setRequest(*transfer, request.method, headers, std::move(body), hasBody);
    impl_->enqueue(std::move(transfer));
}

void Session::dataTask(const std::string& url, size_t maxBytes,
                       std::function<void(std::optional<std::string>, std::optional<std::string>)> completion) {
    dispatch::main().beginExternalWork();
    auto parsed = URL::make(url);
    std::unique_ptr<Impl::Transfer> transfer;
    if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
        transfer = std::make_unique<Impl::Transfer>();
        transfer->presetError = parsed ? std::string(transferFailurePrefix) + "unsupported URL" : "URL is not valid: " + url;
    } else {
        transfer = impl_->makeTransfer(url, parsed->scheme() == "https");
        curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
        transfer->maxBytes = maxBytes;
        if (maxBytes) curl_easy_setopt(transfer->easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    }
    transfer->dataCompletion = completion ? std::move(completion)
                                          : [](std::optional<std::string>, std::optional<std::string>) {};
    impl_->enqueue(std::move(transfer));
}

bool Session::addTrustedCAFile(const std::string& path) {
    auto pem = readFile(path);
    if (!pem || pem->find("-----BEGIN CERTIFICATE-----") == std::string::npos) return false;
    std::lock_guard lock(impl_->mutex);
    impl_->extraCAs.push_back(*pem);
    std::string bundle = readFile(impl_->systemBundlePath).value_or("");
    for (const auto& extra : impl_->extraCAs) bundle += "\n" + extra;
    if (impl_->caDirectory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelvo-ca-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        impl_->caDirectory = pattern;
    }
    // A new name for each change: the shared store is keyed by the file's path.
    auto bundlePath =
        std::filesystem::path(impl_->caDirectory) / ("bundle-" + std::to_string(++impl_->caGeneration) + ".pem");
    std::ofstream out(bundlePath, std::ios::binary | std::ios::trunc);
    out << bundle;
    out.close();
    if (!out) return false;
    impl_->caFile = bundlePath.string();
    return true;
}

void Session::mapHost(const std::string& host, int port, const std::string& address, int toPort) {
    std::string target = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    std::string entry = host + ":" + std::to_string(port) + ":" + target + ":" + std::to_string(toPort);
    std::string prefix = host + ":" + std::to_string(port) + ":";
    std::lock_guard lock(impl_->mutex);
    auto& mappings = impl_->hostMappings;
    std::erase_if(mappings, [&](const std::string& existing) { return existing.rfind(prefix, 0) == 0; });
    mappings.push_back(entry);
}

void Session::clearHostMappings() {
    std::lock_guard lock(impl_->mutex);
    impl_->hostMappings.clear();
}

long Session::connectionsOpened() const { return impl_->connectionsOpened.load(); }

}  // namespace net
