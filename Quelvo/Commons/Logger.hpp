#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "Quelvo/Commons/RawValue.hpp"

namespace quelvo {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// Where a call was written, from the compiler's builtins, for standard libraries whose
// std::source_location this compiler cannot provide (clang 14 with libstdc++ 12).
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) {
        return SourceLocation(file, line, function);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return unsigned(line_); }
    constexpr const char* function_name() const { return function_; }

private:
    constexpr SourceLocation(const char* file, int line, const char* function)
        : file_(file), line_(line), function_(function) {}
    const char* file_;
    int line_;
    const char* function_;
};
#endif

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
                    SourceLocation location = SourceLocation::current());

private:
    static std::string sourceFileName(const std::string& filePath);
};

}  // namespace quelvo
