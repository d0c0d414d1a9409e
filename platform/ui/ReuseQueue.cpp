/*
 * Gives reuseFailure its body by passing the message to foundation::fatalError.
 */
#include "platform/ui/ReuseQueue.hpp"

#include "platform/foundation/FatalError.hpp"

namespace ui {

void reuseFailure(std::string_view message) { foundation::fatalError(message); }

}  // namespace ui
