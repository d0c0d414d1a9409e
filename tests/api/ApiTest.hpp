#pragma once

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Quelvo/Config.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "tests/support/TestServer.hpp"

namespace apitest {

// What a completion received, how often, and whether it ran before the request call returned.
template <typename A, typename B>
struct Calls {
    int count = 0;
    bool calledSynchronously = false;
    bool requestReturned = false;
    std::optional<A> first;
    std::optional<B> second;

    static std::shared_ptr<Calls> make() { return std::make_shared<Calls>(); }
};

template <typename A, typename B>
auto record(const std::shared_ptr<Calls<A, B>>& calls) {
    return [calls](std::optional<A> a, std::optional<B> b) {
        ++calls->count;
        if (!calls->requestReturned) calls->calledSynchronously = true;
        calls->first = std::move(a);
        calls->second = std::move(b);
    };
}

// One console log line taken apart.
struct LogLine {
    std::string tag;
    std::string file;
    std::string function;
    int line = 0;
    std::string message;
};

inline std::optional<LogLine> parseLogLine(const std::string& text) {
    static const std::regex pattern(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} (\S+) \[([^.\]]*)\.([^\]]*)\] \[(-?\d+)\]: ([\s\S]*)$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    return LogLine{match[1], match[2], match[3], std::stoi(match[4]), match[5]};
}

inline std::vector<LogLine> parseLogLines(const std::vector<std::string>& lines) {
    std::vector<LogLine> parsed;
    for (const auto& text : lines)
        if (auto line = parseLogLine(text)) parsed.push_back(*line);
    return parsed;
}

inline const char* const errorTag = "[\U0001F525]";
inline const char* const infoTag = "[\u2139\uFE0F]";
inline const char* const debugTag = "[\U0001F4AC]";

// A test against the test server (signed out, on the acceptance-test server, as every test starts).
class ApiTest : public testsupport::ServerTest {
protected:
    template <typename A, typename B>
    bool waitForCall(const std::shared_ptr<Calls<A, B>>& calls) {
        calls->requestReturned = true;
        bool done = waitFor([&] { return calls->count > 0; });
        // Anything still queued runs too, so a second call would show.
        loop().runUntilIdle();
        return done;
    }
};

}  // namespace apitest
