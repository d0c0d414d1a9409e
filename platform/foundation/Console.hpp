#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The process's console (standard output). Every log line and plain print of the module goes
// through `print`, so tests can capture exactly what a user would see.
class Console {
public:
    static Console& shared();

    // Writes the text and a newline as one item.
    void print(std::string_view text);

    // While a capture is active, lines go to it instead of standard output (or as well, when echo is set).
    class Capture {
    public:
        explicit Capture(bool echo = false);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> lines() const;
        // All captured text joined with newlines.
        std::string text() const;
        bool contains(std::string_view needle) const;
        void clear();

    private:
        friend class Console;
        mutable std::mutex mutex_;
        std::vector<std::string> lines_;
        bool echo_;
        Capture* previous_;
    };

private:
    Console() = default;
    std::mutex mutex_;
    Capture* capture_ = nullptr;
};

}  // namespace foundation
