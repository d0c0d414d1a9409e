#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

// The level of a log line; the raw value is the tag written into the line.
enum class LogEvent { error, info, debug, warning };

std::string rawValue(LogEvent event);
template <>
std::optional<LogEvent> fromRawValue<LogEvent>(std::string_view raw);

// The module's console log: one line per call, "yyyy-MM-dd hh:mm:ss [tag] [File.function] [line]: message".
class Logger {
public:
    Logger() = delete;

    // The caller names its own file path, line and function (as the build writes them).
    static void log(const std::string& message, LogEvent event, const std::string& fileName, int line,
                    const std::string& funcName);

    // The same, with file, line and function taken from the call site.
    static void log(const std::string& message, LogEvent event,
                    std::source_location location = std::source_location::current());

private:
    static std::string sourceFileName(const std::string& filePath);
};

}  // namespace quelvo
