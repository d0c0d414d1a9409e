#include "Quelvo/Commons/Logger.hpp"

#include <array>
#include <utility>

#include "Quelvo/Extensions/Date+Format.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Date.hpp"

namespace quelvo {

namespace {

constexpr std::array<std::pair<LogEvent, std::string_view>, 4> tags{{
    {LogEvent::error, "[\U0001F525]"},
    {LogEvent::info, "[\u2139\uFE0F]"},
    {LogEvent::debug, "[\U0001F4AC]"},
    {LogEvent::warning, "[\u26A0\uFE0F]"},
}};

// Every occurrence of `what` in `text` removed, in one left-to-right pass.
std::string removingOccurrences(std::string text, std::string_view what) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

bool isIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The bare name of a function out of the compiler's full signature: no return type, namespace,
// class or parameter list ("void quelvo::LoginService::requestLogin(const std::string&)" gives
// "requestLogin"). Inside a lambda it is the enclosing function's name.
std::string shortFunctionName(std::string_view full) {
    size_t nameStart = 0;
    int angleDepth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        constexpr std::string_view keyword = "operator";
        if (full.substr(i, keyword.size()) == keyword && (i == 0 || !isIdentifierChar(full[i - 1])) &&
            (i + keyword.size() == full.size() || !isIdentifierChar(full[i + keyword.size()]))) {
            // The operator's symbol may hold "<", ">" or "()", which must not be read as brackets.
            size_t end = i + keyword.size();
            if (full.substr(end, 2) == "()") end += 2;
            while (end < full.size() && full[end] != '(') ++end;
            auto name = full.substr(i, end - i);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            return std::string(name);
        }
        if (c == '<') {
            ++angleDepth;
        } else if (c == '>') {
            if (angleDepth > 0) --angleDepth;
        } else if (angleDepth == 0) {
            if (c == '(') {
                if (i != nameStart) return std::string(full.substr(nameStart, i - nameStart));
                // A scope with no name of its own ("(anonymous namespace)::"): skip it whole.
                int parenDepth = 0;
                for (; i < full.size(); ++i) {
                    if (full[i] == '(') ++parenDepth;
                    if (full[i] == ')' && --parenDepth == 0) break;
                }
                continue;
            }
            if (c == ' ') nameStart = i + 1;
            if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
                nameStart = i + 2;
                ++i;
            }
        }
    }
    return std::string(full.substr(nameStart));
}

}  // namespace

std::string rawValue(LogEvent event) {
    for (const auto& [value, tag] : tags)
        if (value == event) return std::string(tag);
    return {};
}

template <>
std::optional<LogEvent> fromRawValue<LogEvent>(std::string_view raw) {
    for (const auto& [value, tag] : tags)
        if (tag == raw) return value;
    return std::nullopt;
}

void Logger::log(const std::string& message, LogEvent event, const std::string& fileName, int line,
                 const std::string& funcName) {
    std::string text = toString(foundation::Date::now(), "yyyy-MM-dd hh:mm:ss");
    text += ' ';
    text += rawValue(event);
    text += " [";
    text += sourceFileName(fileName);
    text += '.';
    text += funcName;
    text += "] [";
    text += std::to_string(line);
    text += "]: ";
    text += message;
    foundation::Console::shared().print(text);
}

void Logger::log(const std::string& message, LogEvent event, SourceLocation location) {
    log(message, event, location.file_name(), int(location.line()), shortFunctionName(location.function_name()));
}

std::string Logger::sourceFileName(const std::string& filePath) {
    auto slash = filePath.rfind('/');
    std::string last = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    // Our sources are C++ files; the extension goes wherever it occurs in the name.
    return removingOccurrences(removingOccurrences(std::move(last), ".cpp"), ".hpp");
}

}  // namespace quelvo
