#pragma once

#include <optional>
#include <string>

namespace ui {

enum class UserInterfaceIdiom { phone, pad };

// The device the program runs on. Its hardware model identifier is the kernel's machine name
// unless a test or the host sets one.
class Device {
public:
    static Device& current();

    UserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    void setUserInterfaceIdiom(UserInterfaceIdiom idiom) { idiom_ = idiom; }
    const std::string& systemVersion() const { return systemVersion_; }
    void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }
    std::string modelIdentifier() const;
    // None goes back to the kernel's machine name.
    void setModelIdentifier(std::optional<std::string> identifier) { modelIdentifier_ = std::move(identifier); }
    // Phone, system 16.0, the kernel's machine name.
    void reset();

private:
    Device() { reset(); }
    UserInterfaceIdiom idiom_ = UserInterfaceIdiom::phone;
    std::string systemVersion_;
    std::optional<std::string> modelIdentifier_;
};

}  // namespace ui
