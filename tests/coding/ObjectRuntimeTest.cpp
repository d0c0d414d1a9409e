/*
 * Registers a class under a string name with a factory and one named property whose getter and
 * setter work through untyped pointers. It then checks that the runtime makes a fresh instance by
 * name each time and reads and writes the property as JSON. Unknown class names, unknown property
 * names and values the setter rejects all fail.
 */
#include "platform/foundation/ObjectRuntime.hpp"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int value = 0;
};

TEST(ObjectRuntime, MakesPublishedClassesAndReachesTheirPropertiesByName) {
    foundation::ObjectRuntime::registerClass(
        {"Tests.Counter",
         [] { return std::static_pointer_cast<void>(std::make_shared<Counter>()); },
         {{"value",
           {[](const void* object) -> nlohmann::json { return static_cast<const Counter*>(object)->value; },
            [](void* object, const nlohmann::json& value) {
                // Returning false before any write is how a non-integer such as "seven" leaves the
                // stored 7 untouched and makes setValue report failure.
                if (!value.is_number_integer()) return false;
                static_cast<Counter*>(object)->value = value.get<int>();
                return true;
            }}}}});
    EXPECT_TRUE(foundation::ObjectRuntime::isRegistered("Tests.Counter"));
    EXPECT_FALSE(foundation::ObjectRuntime::make("Tests.Missing"));

    auto counter = foundation::ObjectRuntime::make("Tests.Counter");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->className(), "Tests.Counter");
    EXPECT_TRUE(counter->setValue(7, "value"));
    EXPECT_FALSE(counter->setValue("seven", "value")) << "a value of the wrong kind";
    EXPECT_FALSE(counter->setValue(1, "missing"));
    EXPECT_EQ(counter->value("value"), nlohmann::json(7));
    EXPECT_EQ(counter->value("missing"), std::nullopt);
    EXPECT_EQ(static_cast<Counter*>(counter->instance().get())->value, 7);
    EXPECT_EQ(foundation::ObjectRuntime::make("Tests.Counter")->value("value"), nlohmann::json(0))
        << "each make is a new instance";
}

}  // namespace
