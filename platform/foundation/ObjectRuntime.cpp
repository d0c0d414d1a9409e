/*
 * Keeps a process-wide, mutex-guarded map from class name to a heap-held ClassDescription, and
 * makes Objects that pair a new instance with a pointer to that description. Registering a name
 * that is already known overwrites the description in place. Existing Objects therefore keep a
 * valid pointer and see the new description. Property reads and writes go through the
 * description's get and set functions without taking the lock.
 */
#include "platform/foundation/ObjectRuntime.hpp"

#include <mutex>

namespace foundation {

namespace {

// Descriptions are never removed, only replaced, so the pointers objects keep stay valid.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<ObjectRuntime::ClassDescription>, std::less<>> classes;
};

// A function-local static, built on first use.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void ObjectRuntime::registerClass(ClassDescription description) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.classes[description.name];
    // Assigning into the existing slot keeps the address that Objects already hold.
    if (slot)
        *slot = std::move(description);
    else
        slot = std::make_unique<ClassDescription>(std::move(description));
}

bool ObjectRuntime::isRegistered(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.find(name) != r.classes.end();
}

std::optional<ObjectRuntime::Object> ObjectRuntime::make(std::string_view name) {
    const ClassDescription* description = nullptr;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto found = r.classes.find(name);
        if (found == r.classes.end()) return std::nullopt;
        description = found->second.get();
    }
    // A class with no make function, or one whose make gives null, yields nothing.
    auto instance = description->make ? description->make() : nullptr;
    if (!instance) return std::nullopt;
    return Object(description, std::move(instance));
}

std::optional<nlohmann::json> ObjectRuntime::Object::value(std::string_view key) const {
    auto found = description_->properties.find(key);
    // A property with no getter counts as unpublished.
    if (found == description_->properties.end() || !found->second.get) return std::nullopt;
    return found->second.get(instance_.get());
}

bool ObjectRuntime::Object::setValue(const nlohmann::json& value, std::string_view key) {
    auto found = description_->properties.find(key);
    if (found == description_->properties.end() || !found->second.set) return false;
    return found->second.set(instance_.get(), value);
}

}  // namespace foundation
