#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace net {

enum class HTTPMethod { GET, POST, PUT, DELETE };
std::string rawValue(HTTPMethod method);

// How a request's parameters become part of it.
enum class ParameterEncoding {
    urlQuery,  // parameters appended to the URL's query; none: the URL is unchanged
    jsonBody,  // parameters as one compact JSON object in the body, with "Content-Type: application/json"
               // unless the request already names a Content-Type; none: no body and no such header
};

// Ordered header list, as the caller built it.
using HTTPHeaders = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string url;
    HTTPMethod method = HTTPMethod::GET;
    std::optional<nlohmann::json> parameters;
    ParameterEncoding encoding = ParameterEncoding::urlQuery;
    std::optional<HTTPHeaders> headers;
};

// The outcome of one request. Exactly one of `data` and `error` is set.
struct Response {
    long statusCode = -1;                  // -1 when no HTTP response came
    std::optional<std::string> data;       // body bytes (empty only under 204 and 205)
    std::optional<std::string> error;      // the failure's description
    HTTPHeaders headers;                   // response headers, in the order received
};

// The process-wide HTTP client: one session, a worker thread running transfers with connection
// reuse, completions delivered once on the main queue (never synchronously). TLS is always verified.
// A request gives up after 60 s without a connection or without a byte of the answer.
// Redirects are followed up to 16 hops, never from https to http. 307 and 308 keep the method and
// body, 303 (and 301 or 302 after a POST) makes the next hop a GET without a body. The
// Authorization, Cookie and UserName headers go only to the first hop's origin, and so does a body:
// a redirect elsewhere that would keep it fails instead. A POST, PUT or DELETE and every hop it
// leads to go out on a connection opened for them, so none is sent twice.
//
// Failures are described as the original client does:
//   "URL is not valid: " + url
//   "Response could not be serialized, input data was nil or zero length." (empty body; 204/205 succeed)
//   "URLSessionTask failed with error: " + the platform's description of the transfer error
class Session {
public:
    static Session& shared();

    void request(Request request, std::function<void(Response)> completion);

    // A raw GET of bytes for image downloads: the completion runs on the worker thread (as a URL
    // session data task's does); bodies larger than maxBytes fail.
    void dataTask(const std::string& url, size_t maxBytes,
                  std::function<void(std::optional<std::string> data, std::optional<std::string> error)> completion);

    // Trust an extra CA (PEM file) besides the system's. The file is read now; false when it holds
    // no certificate that can be read.
    bool addTrustedCAFile(const std::string& path);
    // Send connections for host:port to address:toPort instead, as a hosts file would; the TLS
    // name check still uses the host name.
    void mapHost(const std::string& host, int port, const std::string& address, int toPort);
    void clearHostMappings();

    // Connections opened since the process began (to observe reuse).
    long connectionsOpened() const;

    ~Session();

private:
    Session();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
