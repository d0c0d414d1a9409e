/*
 * Both the default constructor and now() take the present as seconds from Clock::now().
 */
#include "platform/foundation/Date.hpp"

#include "platform/foundation/Clock.hpp"

namespace foundation {

Date::Date() : seconds_(Clock::now()) {}

Date Date::now() { return Date(Clock::now()); }

}  // namespace foundation
