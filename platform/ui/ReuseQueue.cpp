#include "platform/ui/ReuseQueue.hpp"

#include "platform/foundation/Console.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {

void reuseFailure(std::string_view message) {
    foundation::Console::shared().print(message);
    // Also on standard error, which survives whatever the console is captured into.
    std::fprintf(stderr, "%s\n", std::string(message).c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace ui
