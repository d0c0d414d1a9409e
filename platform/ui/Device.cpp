/*
 * One device for the whole process, set to the reset defaults when first used. Its model
 * identifier is the override if one is set, otherwise uname's machine name, or empty if uname
 * fails.
 */
#include "platform/ui/Device.hpp"

#include <sys/utsname.h>

namespace ui {

Device& Device::current() {
    static Device device;
    return device;
}

std::string Device::modelIdentifier() const {
    if (modelIdentifier_) return *modelIdentifier_;
    utsname names{};
    if (uname(&names) != 0) return {};
    return names.machine;
}

void Device::reset() {
    idiom_ = UserInterfaceIdiom::phone;
    systemVersion_ = "16.0";
    modelIdentifier_.reset();
}

}  // namespace ui
