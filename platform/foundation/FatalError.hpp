#pragma once

#include <string_view>

namespace foundation {

// A state the process cannot go on from (a resource fault, a misused list): prints the message on
// the console and on standard error, which survives whatever the console is captured into, then stops.
[[noreturn]] void fatalError(std::string_view message);

}  // namespace foundation
