#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Quelvo/API/APIManager.hpp"
#include "Quelvo/Extensions/ResponseDecoder.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/net/Session.hpp"

namespace quelvo {

// The one road to the retailer's server. Every completion runs exactly once, on the main queue,
// after the request call has returned, with an error text or nothing and a value or nothing.
class APIController {
public:
    APIController() = delete;

    template <typename T>
    using Completion = std::function<void(std::optional<std::string>, std::optional<T>)>;

    // The error text of a 401: the server refused the customer's token.
    static constexpr const char* tokenInvalid = "Token Invalid";

    // Outcome mapping:
    //   no answer or an empty body      -> (the client's failure text, nothing)
    //   401                              -> ("Token Invalid", nothing); the body is not read
    //   2xx                              -> the decoder's report: (nothing, value) or (error text, nothing)
    //   any other status                 -> ("Lỗi", the decoded value or nothing)
    template <foundation::Decodable T>
    static void request(const APIManager& api, std::optional<nlohmann::json> params, Completion<T> completion) {
        send(api, std::move(params), [completion = std::move(completion)](const net::Response& response) {
            auto finish = [&](std::optional<std::string> error, std::optional<T> value) {
                if (completion) completion(std::move(error), std::move(value));
            };
            if (response.error) return finish(response.error, std::nullopt);
            if (response.statusCode == 401) return finish(tokenInvalid, std::nullopt);
            const bool success = isSuccess(response.statusCode);
            decode<T>(response.data, [&](std::optional<std::string> error, std::optional<T> value) {
                if (success)
                    finish(std::move(error), std::move(value));
                else
                    finish("Lỗi", std::move(value));
            });
        });
    }

    // A GET or other request to a raw URL, without headers or logging, decoded with keys as they
    // are. A body that does not decode gives "Không có dữ liệu"; a status outside 2xx gives "Lỗi".
    template <foundation::Decodable T>
    static void request(const std::string& url, net::HTTPMethod method, Completion<T> completion) {
        sendRaw(url, method, [completion = std::move(completion)](const net::Response& response) {
            if (!completion) return;
            if (response.error || !response.data) return completion(response.error, std::nullopt);
            auto result = foundation::JSONDecoder().decode<T>(*response.data);
            if (!isSuccess(response.statusCode)) return completion("Lỗi", std::move(result).optional());
            if (!result) return completion("Không có dữ liệu", std::nullopt);
            completion(std::nullopt, std::move(result).value());
        });
    }

private:
    static bool isSuccess(long statusCode) { return statusCode >= 200 && statusCode <= 299; }
    static void send(const APIManager& api, std::optional<nlohmann::json> params,
                     std::function<void(const net::Response&)> onResponse);
    static void sendRaw(const std::string& url, net::HTTPMethod method,
                        std::function<void(const net::Response&)> onResponse);
};

}  // namespace quelvo
