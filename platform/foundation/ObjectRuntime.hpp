#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace foundation {

// The dynamic object runtime: classes published under their qualified name ("Module.Class"), made
// with their plain initializer, and their published properties read and written by name, as host
// code that knows classes only by name reaches them. Values travel as JSON values.
class ObjectRuntime {
public:
    struct Property {
        std::function<nlohmann::json(const void* object)> get;
        // False when the value is of the wrong kind; the property is then unchanged.
        std::function<bool(void* object, const nlohmann::json& value)> set;
    };
    struct ClassDescription {
        std::string name;
        std::function<std::shared_ptr<void>()> make;
        std::map<std::string, Property, std::less<>> properties;
    };

    // An instance made through the runtime.
    class Object {
    public:
        const std::string& className() const { return description_->name; }
        // None for a property the class does not publish.
        std::optional<nlohmann::json> value(std::string_view key) const;
        // False for an unpublished property or a value of the wrong kind.
        bool setValue(const nlohmann::json& value, std::string_view key);
        // The instance itself, for code that knows its type.
        const std::shared_ptr<void>& instance() const { return instance_; }

    private:
        friend class ObjectRuntime;
        Object(const ClassDescription* description, std::shared_ptr<void> instance)
            : description_(description), instance_(std::move(instance)) {}
        const ClassDescription* description_;
        std::shared_ptr<void> instance_;
    };

    // Publishes a class; a second description under the same name replaces the first.
    static void registerClass(ClassDescription description);
    static bool isRegistered(std::string_view name);
    // A new instance of the named class, or none when no class has that name.
    static std::optional<Object> make(std::string_view name);
};

}  // namespace foundation
