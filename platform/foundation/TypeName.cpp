/*
 * Demangles a type_info name with the Itanium ABI demangler, falling back to the mangled name,
 * then keeps what follows the last "::".
 */
#include "platform/foundation/TypeName.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace foundation {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    const char* mangled = type.name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    // "ui::LoginViewController" gives "LoginViewController".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace foundation
