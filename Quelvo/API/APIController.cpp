/*
 * Turns an endpoint description, or a bare URL and method, into a net request for the shared
 * session, keeping the caller's callback inside the session's completion until the response
 * arrives. Only the endpoint path logs: the URL before sending and the status code on reply.
 */
#include "Quelvo/API/APIController.hpp"

#include "Quelvo/Commons/Logger.hpp"

namespace quelvo {

namespace {
constexpr const char* functionName = "request(_:_:params:completion:)";
}

void APIController::send(const APIManager& api, std::optional<nlohmann::json> params,
                         std::function<void(const net::Response&)> onResponse) {
    Logger::log("URL REQUEST: " + api.url(), LogEvent::debug, __FILE__, 33, functionName);
    net::Request request{api.url(), api.method(), std::move(params), api.encoding(), api.header()};
    net::Session::shared().request(std::move(request), [onResponse = std::move(onResponse)](net::Response response) {
        Logger::log("request Status Code " + std::to_string(response.statusCode), LogEvent::debug, __FILE__, 35,
                    functionName);
        onResponse(response);
    });
}

void APIController::sendRaw(const std::string& url, net::HTTPMethod method,
                            std::function<void(const net::Response&)> onResponse) {
    // No parameters and no headers, so query encoding has nothing to add to the URL.
    net::Request request{url, method, std::nullopt, net::ParameterEncoding::urlQuery, std::nullopt};
    net::Session::shared().request(std::move(request),
                                   [onResponse = std::move(onResponse)](net::Response response) { onResponse(response); });
}

}  // namespace quelvo
