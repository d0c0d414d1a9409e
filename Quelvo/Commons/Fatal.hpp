#pragma once

#include <string>

namespace quelvo {

// A state the module cannot go on from: writes the message and stops the process.
[[noreturn]] void fatal(const std::string& message);

}  // namespace quelvo
