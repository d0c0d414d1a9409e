/*
 * Tests the record coder, where FOUNDATION_RECORD names each struct's fields for the JSON decoder
 * and encoder, and a Coding specialisation maps an enum to raw strings. Decoding cases check that
 * absent and null keys leave fields unset, and that numbers must fit their integer type. They also
 * check that failures name a dotted, indexed path. Further cases cover top-level arrays, strings,
 * raw JSON and raw values, and snake-case key conversion. The encoder cases check that only set
 * fields are written, keys come out sorted, and values JSON cannot hold fail.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/foundation/JSONDecoder.hpp"
#include "platform/foundation/JSONEncoder.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace {

// A small record used inside Probe, both alone and in a list, so failure paths such as
// "List[1].UserID" can be checked.
struct Line {
    std::optional<int64_t> UserID{};
    std::optional<double> Weight{};
    FOUNDATION_RECORD(Line, UserID, Weight)
    bool operator==(const Line&) const = default;
};

// One field of every kind the coder handles.
struct Probe {
    std::optional<int64_t> ID{};
    std::optional<int> Small{};
    std::optional<bool> Flag{};
    std::optional<double> Price{};
    std::optional<std::string> Text{};
    std::optional<Line> Nested{};
    std::optional<std::vector<Line>> List{};
    // Holds arbitrary JSON, taken and written as it stands.
    std::optional<nlohmann::json> Extra{};
    // Its lower-case start matches what the snake-case strategy makes from "display_name".
    std::optional<std::string> displayName{};
    // JSON keys are the field names exactly as written here, with case kept.
    FOUNDATION_RECORD(Probe, ID, Small, Flag, Price, Text, Nested, List, Extra, displayName)
    bool operator==(const Probe&) const = default;
};

enum class Size { small, large };

}  // namespace

// Size is coded through a raw string. toRaw writes S or L, and fromRaw returns nullopt for
// anything else, which the decoder reports as no case having that raw value.
template <>
struct foundation::Coding<Size> : foundation::RawValueCoding<Size, std::string> {
    static std::string toRaw(Size size) { return size == Size::small ? "S" : "L"; }
    static std::optional<Size> fromRaw(const std::string& raw) {
        if (raw == "S") return Size::small;
        if (raw == "L") return Size::large;
        return std::nullopt;
    }
};

namespace {

using foundation::JSONDecoder;
using foundation::JSONEncoder;

TEST(JSONDecoding, AcceptsValuesOfTheFieldsTypesAndLeavesAbsentOrNullUnset) {
    struct Case {
        const char* body;
        Probe expected;
    };
    // Integers at both ends of the int64 and int ranges fit. An unknown key is ignored, and the
    // whole number 3 is taken as a double.
    const std::vector<Case> cases = {
        {"{}", Probe{}},
        {R"({"ID":null,"Text":null,"Nested":null,"List":null,"Extra":null})", Probe{}},
        {R"({"ID":-9223372036854775808,"Small":-2147483648,"Flag":false,"Price":3,"Text":"","Unknown":[1]})",
         Probe{.ID = std::numeric_limits<int64_t>::min(), .Small = std::numeric_limits<int>::min(), .Flag = false,
               .Price = 3.0, .Text = ""}},
        {R"({"ID":9223372036854775807,"Price":-0.25})", Probe{.ID = std::numeric_limits<int64_t>::max(), .Price = -0.25}},
        // whole numbers written with a fraction or an exponent are still whole
        {R"({"ID":12.0,"Small":1e3})", Probe{.ID = 12, .Small = 1000}},
        {R"({"Nested":{},"List":[]})", Probe{.Nested = Line{}, .List = std::vector<Line>{}}},
        {R"({"List":[{"UserID":1,"Weight":0.5},{}]})",
         Probe{.List = std::vector<Line>{Line{.UserID = 1, .Weight = 0.5}, Line{}}}},
        {R"({"Extra":{"a":[1,"x",null]}})", Probe{.Extra = nlohmann::json::parse(R"({"a":[1,"x",null]})")}},
        {R"({"Text":"Nguyễn Văn An"})", Probe{.Text = "Nguyễn Văn An"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A failure prints the decoder's own description before the value is compared.
        auto result = JSONDecoder().decode<Probe>(c.body);
        ASSERT_TRUE(result) << result.error().description();
        EXPECT_EQ(result.value(), c.expected);
    }
}

TEST(JSONDecoding, AValueOfAnotherKindFailsTheWholeRecordNamingItsPath) {
    struct Case {
        std::string body;
        std::string description;
    };
    // A value of the wrong kind is a typeMismatch. A number outside its integer type or with a
    // fraction is dataCorrupted, for example 1e19, which exceeds the int64 maximum of about
    // 9.22e18. A null inside a list is valueNotFound. Text that does not parse fails at the top
    // level with a byte position.
    const std::vector<Case> cases = {
        {R"({"ID":"12"})", R"(typeMismatch at "ID": expected Int64, found string)"},
        {R"({"Flag":1})", R"(typeMismatch at "Flag": expected Bool, found number)"},
        {R"({"Flag":"true"})", R"(typeMismatch at "Flag": expected Bool, found string)"},
        {R"({"Text":5})", R"(typeMismatch at "Text": expected String, found number)"},
        {R"({"Price":"1"})", R"(typeMismatch at "Price": expected Double, found string)"},
        {R"({"ID":1.5})", R"(dataCorrupted at "ID": number 1.5 does not fit in Int64)"},
        {R"({"ID":9223372036854775808})", R"(dataCorrupted at "ID": number 9223372036854775808 does not fit in Int64)"},
        {R"({"ID":1e19})", R"(dataCorrupted at "ID": number 1e+19 does not fit in Int64)"},
        {R"({"Small":2147483648})", R"(dataCorrupted at "Small": number 2147483648 does not fit in Int32)"},
        {R"({"Price":1e400})", "dataCorrupted at the top level: the data is not valid JSON (a number is out of range)"},
        {R"({"Nested":[]})", R"(typeMismatch at "Nested": expected Object, found array)"},
        {R"({"Nested":{"UserID":"x"}})", R"(typeMismatch at "Nested.UserID": expected Int64, found string)"},
        {R"({"List":[{"UserID":1},{"UserID":true}]})",
         R"(typeMismatch at "List[1].UserID": expected Int64, found boolean)"},
        {R"({"List":[null]})", R"(valueNotFound at "List[0]": expected Object, found null)"},
        {R"({"List":{}})", R"(typeMismatch at "List": expected Array, found object)"},
        {"[1]", "typeMismatch at the top level: expected Object, found array"},
        {"null", "valueNotFound at the top level: expected Object, found null"},
        {R"({"ID":1)", "dataCorrupted at the top level: the data is not valid JSON (error at byte 8)"},
        {"", "dataCorrupted at the top level: the data is not valid JSON (error at byte 1)"},
        {"{\"Text\":\"\xff\"}", "dataCorrupted at the top level: the data is not valid JSON (error at byte 10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto result = JSONDecoder().decode<Probe>(c.body);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().description(), c.description);
        // Whatever the cause, the user-facing text is the same generic message.
        EXPECT_EQ(result.error().localizedDescription(),
                  "The data couldn't be read because it isn't in the correct format.");
    }
}

TEST(JSONDecoding, TopLevelListsBareTextsPassThroughAndRawValues) {
    auto list = JSONDecoder().decode<std::vector<Line>>(R"([{"UserID":1},{"UserID":2}])");
    ASSERT_TRUE(list);
    EXPECT_EQ(list.value(), (std::vector<Line>{Line{.UserID = 1}, Line{.UserID = 2}}));

    auto text = JSONDecoder().decode<std::string>(R"("Đã cập nhật")");
    ASSERT_TRUE(text);
    EXPECT_EQ(text.value(), "Đã cập nhật");
    // An object is refused where a string is expected.
    EXPECT_FALSE(JSONDecoder().decode<std::string>("{}"));

    auto any = JSONDecoder().decode<nlohmann::json>(R"({"k":[true]})");
    ASSERT_TRUE(any);
    EXPECT_EQ(any.value()["k"][0], true);

    EXPECT_EQ(JSONDecoder().decode<Size>(R"("L")").value(), Size::large);
    // The second element, "M", matches no case, so the whole list fails at path [1].
    auto unknown = JSONDecoder().decode<std::vector<Size>>(R"(["S","M"])");
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().description(), R"(dataCorrupted at "[1]": no case has the raw value "M")");
    // Encoding writes each enum value as its raw string.
    EXPECT_EQ(JSONEncoder().encode(std::vector<Size>{Size::small}).value(), R"(["S"])");
}

TEST(JSONDecoding, SnakeCaseKeysAreConvertedBeforeMatching) {
    struct Case {
        const char* key;
        const char* converted;
    };
    // Inner underscores are dropped, and the word after each is capitalised while the first word
    // is lower-cased. A run of inner underscores counts as one, and leading and trailing
    // underscores are kept. A key with no inner underscore, like "Token" or "__private", is left
    // alone. Lower-casing also covers letters with diacritics.
    const std::vector<Case> cases = {
        {"", ""},
        {"Token", "Token"},
        {"display_name", "displayName"},
        {"Full_Name", "fullName"},
        {"USER_ID", "userId"},
        {"one_TWO_three", "oneTwoThree"},
        {"a__b", "aB"},
        {"_one_two_", "_oneTwo_"},
        {"__private", "__private"},
        {"name_", "name_"},
        {"___", "___"},
        {"ĐƠN_GIÁ", "đơnGiá"},
    };
    for (const auto& c : cases) EXPECT_EQ(foundation::convertFromSnakeCase(c.key), c.converted) << c.key;

    JSONDecoder decoder;
    decoder.keyDecodingStrategy = JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    auto probe = decoder.decode<Probe>(R"({"display_name":"An","ID":3,"Nested":{"User_ID":1,"UserID":2}})");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe.value().displayName, "An");
    EXPECT_EQ(probe.value().ID, 3);
    EXPECT_EQ(probe.value().Nested->UserID, 2);  // "User_ID" becomes "userId", which names nothing
    // Without the strategy the key is taken as written.
    EXPECT_FALSE(JSONDecoder().decode<Probe>(R"({"display_name":"An"})").value().displayName);
}

TEST(JSONEncoding, WritesSetFieldsOnlyAndFailsOnWhatJSONCannotHold) {
    struct Case {
        Probe probe;
        std::optional<std::string> json;  // nothing: the encoding fails
        std::string failure = {};
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Empty optionals are left out, while 0, false and "" are written. Keys come out sorted (Flag,
    // ID, Text) whatever the declaration order. NaN and infinity fail with the path of the field
    // that holds them, even inside Extra's raw JSON.
    const std::vector<Case> cases = {
        {Probe{}, "{}"},
        {Probe{.ID = 0, .Flag = false, .Text = ""}, R"({"Flag":false,"ID":0,"Text":""})"},
        {Probe{.Nested = Line{}, .List = std::vector<Line>{}}, R"({"List":[],"Nested":{}})"},
        {Probe{.List = std::vector<Line>{Line{.UserID = 1}}}, R"({"List":[{"UserID":1}]})"},
        {Probe{.Price = inf}, std::nullopt, R"(invalidValue at "Price")"},
        {Probe{.List = std::vector<Line>{Line{}, Line{.Weight = nan}}}, std::nullopt, R"(invalidValue at "List[1].Weight")"},
        {Probe{.Extra = nlohmann::json{{"a", {1.0, -inf}}}}, std::nullopt, R"(invalidValue at "Extra")"},
        {Probe{.Text = "\xC3"}, std::nullopt, "invalidValue at the top level"},
    };
    for (const auto& c : cases) {
        auto result = JSONEncoder().encode(c.probe);
        if (c.json) {
            ASSERT_TRUE(result) << result.error().description();
            EXPECT_EQ(result.value(), *c.json);
        } else {
            ASSERT_FALSE(result) << result.value();
            // rfind at position 0 checks that the description starts with the expected text, so
            // extra detail after the path is allowed.
            EXPECT_EQ(result.error().description().rfind(c.failure, 0), 0u) << result.error().description();
        }
    }
}

}  // namespace
