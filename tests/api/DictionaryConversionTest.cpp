/*
 * Checks the helpers that turn records into nlohmann::json objects and text into dictionaries. The
 * record cases cover which fields appear and how each helper reports a value it cannot encode. The
 * text cases cover which inputs yield a dictionary and which print the standard read error. Priced
 * is a local record declared through FOUNDATION_RECORD, so the helpers can be tried on a double
 * and on a nested array of records.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Authenticate/UserData.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpParam.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace {

using nlohmann::json;
using namespace quelvo;

// All fields are optional, so unset ones are left out of the dictionary.
struct Priced {
    std::optional<std::string> Name{};
    std::optional<double> Price{};
    std::optional<std::vector<VatInfor>> Invoices{};
    FOUNDATION_RECORD(Priced, Name, Price, Invoices)
};

TEST(DictionaryConversion, RecordBecomesItsJSONObject) {
    UserData user{.ID = 5, .Phone = "0987654321", .IsVAT = false, .VatInfor = VatInfor{.TaxCode = "0101"}};
    EXPECT_EQ(convertObjectToDictionary(user),
              json::parse(R"({"ID":5,"Phone":"0987654321","IsVAT":false,"VatInfor":{"TaxCode":"0101"}})"));
    // Converting twice gives the same object, and toDictData agrees with convertObjectToDictionary
    // for an encodable record.
    EXPECT_EQ(convertObjectToDictionary(user), convertObjectToDictionary(user));
    EXPECT_EQ(toDictData(user), convertObjectToDictionary(user));
    EXPECT_EQ(convertObjectToDictionary(UserData{}), json::object());
    EXPECT_EQ(valueForKey(user, "Phone"), json("0987654321"));
    // An unset field gives nullopt rather than a JSON null.
    EXPECT_EQ(valueForKey(user, "Email"), std::nullopt);

    // A default VatInfor inside the array becomes an empty object, and the price keeps its
    // fraction.
    Priced priced{.Name = "Áo", .Price = 99000.5, .Invoices = std::vector<VatInfor>{VatInfor{.ID = 1}, VatInfor{}}};
    EXPECT_EQ(convertObjectToDictionary(priced),
              json::parse(R"({"Name":"Áo","Price":99000.5,"Invoices":[{"ID":1},{}]})"));
}

TEST(DictionaryConversion, SignUpBodyNamesExactlyTheFieldsThatWereSet) {
    struct Case {
        SignUpParam param;
        const char* body;
    };
    // A field that is set appears even when it holds an empty string, zero or false; unset fields
    // never appear.
    const std::vector<Case> cases = {
        {SignUpParam{}, "{}"},
        {SignUpParam{.Phone = "0901234567"}, R"({"Phone":"0901234567"})"},
        {SignUpParam{.Email = "", .Province = 0, .isVAT = false}, R"({"Email":"","Province":0,"isVAT":false})"},
        {SignUpParam{.BirdthDay = "01/01/1970", .isVAT = true}, R"({"BirdthDay":"01/01/1970","isVAT":true})"},
    };
    for (const auto& c : cases) EXPECT_EQ(convertObjectToDictionary(c.param), json::parse(c.body)) << c.body;
}

TEST(DictionaryConversion, UnwritableRecordGivesEmptyDictionaryOrNothingWithALogLine) {
    // Infinity cannot be encoded, so this record is the failing input for all three helpers below.
    Priced priced{.Name = "x", .Price = std::numeric_limits<double>::infinity()};
    foundation::Console::Capture console;
    // convertObjectToDictionary gives an empty object and logs nothing, and encodeToDictionary
    // gives nothing at all.
    EXPECT_EQ(convertObjectToDictionary(priced), json::object());
    EXPECT_TRUE(console.lines().empty());
    EXPECT_FALSE(encodeToDictionary(priced));

    // Only toDictData writes a log line: one error line, tagged with its function and naming the
    // field that failed.
    EXPECT_EQ(toDictData(priced), std::nullopt);
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[\U0001F525] [Encodable.toDictData()] ["), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"(]: invalidValue at "Price")"), std::string::npos) << lines[0];
}

TEST(DictionaryConversion, TextToDictionary) {
    struct Case {
        const char* text;
        std::optional<json> dictionary{};
        bool printsError;
    };
    // Only an object yields a dictionary. A JSON array gives nothing without printing, while empty
    // text, a bare number and non-JSON each print the one standard message.
    const std::vector<Case> cases = {
        {R"({"a":1,"b":[true]})", json::parse(R"({"a":1,"b":[true]})"), false},
        {"[1,2]", std::nullopt, false},
        {"", std::nullopt, true},
        {"5", std::nullopt, true},
        {"not json", std::nullopt, true},
    };
    for (const auto& c : cases) {
        foundation::Console::Capture console;
        EXPECT_EQ(convertToDictionary(c.text), c.dictionary) << c.text;
        if (c.printsError) {
            EXPECT_EQ(console.lines(),
                      std::vector<std::string>{"The data couldn't be read because it isn't in the correct format."});
        } else {
            EXPECT_TRUE(console.lines().empty()) << c.text;
        }
    }
}

}  // namespace
