#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/foundation/JSONDecoder.hpp"
#include "platform/foundation/JSONSerialization.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace {

using foundation::JSONSerialization;
using nlohmann::json;

constexpr int cap = JSONSerialization::maximumDepth;

struct Customer {
    std::optional<std::string> Token{};
    std::optional<json> Extra{};
    FOUNDATION_RECORD(Customer, Token, Extra)
};

// `depth` arrays or objects, one inside the other, around a secret.
std::string nestedText(int depth, bool objects = false) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? R"({"a":)" : "[";
    text += R"("Token")";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// The same as a value, built without recursion.
json nestedValue(int depth) {
    json value = {{"Token", "abc"}};
    for (int i = 1; i < depth; ++i) {
        json outer = json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST(JSONSerialization, ReadingRefusesNestingBeyondTheCapWhileParsing) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
        bool tooDeep;
    };
    const Case cases[] = {
        {"arrays at the cap", nestedText(cap), true, false},
        {"objects at the cap", nestedText(cap, true), true, false},
        {"arrays one past the cap", nestedText(cap + 1), false, true},
        {"objects one past the cap", nestedText(cap + 1, true), false, true},
        // About 200 KB: deep enough to overflow the stack of any recursive walk of the value.
        {"100,000 arrays", nestedText(100'000), false, true},
        // Refused as soon as the cap is passed, even though the rest would not parse either.
        {"deep, then broken", nestedText(cap + 1).substr(0, cap + 5), false, true},
        {"broken", R"({"a":)", false, false},
        {"a bare value", R"("text")", true, false},
    };
    for (const auto& c : cases) {
        auto read = JSONSerialization::jsonObject(c.text);
        ASSERT_EQ(bool(read), c.read) << c.name;
        if (!read) {
            EXPECT_EQ(read.error().nestedTooDeeply, c.tooDeep) << c.name;
            EXPECT_EQ(read.error().error.description().find("Token"), std::string::npos) << "no content: " << c.name;
        }
    }
    auto decoded = foundation::JSONDecoder().decode<Customer>(R"({"Extra":)" + nestedText(cap) + "}");
    ASSERT_FALSE(decoded) << "the record's own level counts";
    EXPECT_EQ(decoded.error().description(),
              "dataCorrupted at the top level: the data is not valid JSON (the value is nested deeper than 256 levels)");
}

// The whole text is read: a NUL is no end of input, and a key named twice is noted, since the value
// keeps only the last.
TEST(JSONSerialization, ReadingTakesEveryByteAndNotesRepeatedKeys) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        bool read;
        bool repeatedKeys;
    };
    const Case cases[] = {
        {"one value", R"({"a":{"b":[1,{"c":2}]},"d":3})", true, false},
        {"the same key in two objects", R"([{"a":1},{"a":2}])", true, false},
        {"a repeated key", R"({"a":1,"a":null})", true, true},
        {"a repeated key at depth", R"({"x":[{"y":{"a":1,"b":2,"a":3}}]})", true, true},
        {"a NUL after the value", "{\"a\":1}\0{\"b\":2}"s, false, false},
        {"a NUL alone after the value", "{\"a\":1}\0"s, false, false},
        {"a NUL inside a string", "{\"a\":\"x\0y\"}"s, false, false},
        {"bytes after the value", R"({"a":1} {"b":2})", false, false},
    };
    for (const auto& c : cases) {
        JSONSerialization::ReadingNotes notes;
        auto read = JSONSerialization::jsonObject(c.text, &notes);
        EXPECT_EQ(bool(read), c.read) << c.name;
        EXPECT_EQ(notes.repeatedKeys, c.repeatedKeys) << c.name;
    }
}

// A host dictionary is written out and read back as a record: the deep one is refused before any
// recursive walk of it, the one at the cap goes through.
TEST(JSONSerialization, WritingRefusesNestingBeyondTheCapSoHostDictionariesNeverRecurseDeeply) {
    auto deep = JSONSerialization::data(nestedValue(100'000), true);
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error().description(), "invalidValue at the top level: the value is nested deeper than 256 levels");
    EXPECT_FALSE(JSONSerialization::data(nestedValue(cap + 1)));

    json host = {{"Token", "abc"}, {"Extra", nestedValue(cap - 1)}};
    auto written = JSONSerialization::data(host, true);
    ASSERT_TRUE(written);
    EXPECT_NE(written.value().find("\n  \"Extra\""), std::string::npos) << "pretty-printed";
    auto customer = foundation::JSONDecoder().decode<Customer>(written.value());
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer.value().Token, "abc");
    EXPECT_EQ(customer.value().Extra, nestedValue(cap - 1));

    EXPECT_FALSE(JSONSerialization::data(json{{"Name", "\xFF"}})) << "not UTF-8";
}

}  // namespace
