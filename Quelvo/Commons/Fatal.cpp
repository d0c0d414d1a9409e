#include "Quelvo/Commons/Fatal.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/Console.hpp"

namespace quelvo {

void fatal(const std::string& message) {
    foundation::Console::shared().print("Fatal error: " + message);
    // Also on standard error, which survives whatever the console is captured into.
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace quelvo
