/*
 * Adds "Fatal error: " to the front of the message and passes it to the platform's fatal error.
 */
#include "Quelvo/Commons/Fatal.hpp"

#include "platform/foundation/FatalError.hpp"

namespace quelvo {

void fatal(const std::string& message) { foundation::fatalError("Fatal error: " + message); }

}  // namespace quelvo
