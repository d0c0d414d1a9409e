/*
 * Prints the message on the console and on standard error, then flushes standard error before
 * abort, which does not flush stdio buffers.
 */
#include "platform/foundation/FatalError.hpp"

#include "platform/foundation/Console.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace foundation {

void fatalError(std::string_view message) {
    Console::shared().print(message);
    std::fprintf(stderr, "%s\n", std::string(message).c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace foundation
