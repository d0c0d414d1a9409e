#pragma once

#include <string>
#include <typeinfo>

namespace foundation {

// A type's own name as written in code, without its namespaces ("LoginViewController"), for
// descriptions and diagnostics; the compiler's mangled name where it cannot be read back.
std::string unqualifiedTypeName(const std::type_info& type);

}  // namespace foundation
