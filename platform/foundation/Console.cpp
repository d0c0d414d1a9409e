/*
 * Sends printed lines to standard output or to the active capture. Captures form a stack through
 * previous_: building one makes it active under the console mutex, and destroying it puts back the
 * one before. print holds the console mutex and then the capture's own mutex, so lines from
 * several threads land whole and in one order.
 */
#include "platform/foundation/Console.hpp"

#include <cstdio>

namespace foundation {

Console& Console::shared() {
    // The console is allocated once and never freed, so prints made while other statics are being
    // destroyed at exit still find it.
    static Console* console = new Console();
    return *console;
}

void Console::print(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (capture_) {
        {
            std::lock_guard captureLock(capture_->mutex_);
            capture_->lines_.emplace_back(text);
        }
        // With echo set, the line goes to the capture and to standard output.
        if (!capture_->echo_) return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Console::Capture::Capture(bool echo) : echo_(echo) {
    auto& console = Console::shared();
    std::lock_guard lock(console.mutex_);
    previous_ = console.capture_;
    console.capture_ = this;
}

Console::Capture::~Capture() {
    auto& console = Console::shared();
    std::lock_guard lock(console.mutex_);
    // The previous capture is restored only if this one is still the active one.
    if (console.capture_ == this) console.capture_ = previous_;
}

std::vector<std::string> Console::Capture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::string Console::Capture::text() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

bool Console::Capture::contains(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

void Console::Capture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace foundation
