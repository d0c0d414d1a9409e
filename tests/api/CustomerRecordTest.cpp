/*
 * Checks how UserData is read from and written to JSON by the platform coders. Keys must match
 * exactly, including case. Null or absent fields stay unset. A type mismatch in a nested record
 * fails the whole decode and reports a dotted path. Encoding leaves out unset fields, so a default
 * record becomes {}.
 */
#include <string>

#include <gtest/gtest.h>

#include "Quelvo/Models/Authenticate/UserData.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/foundation/JSONEncoder.hpp"

namespace {

using foundation::JSONDecoder;
using foundation::JSONEncoder;

// Neither "BirthDay" nor "birdthDay" is the field's spelling, so BirdthDay stays unset. A null
// Token is unset, and getToken then gives "". An empty VatInfor object decodes to a default
// VatInfor.
TEST(CustomerRecord, KeysMatchExactlyAndStrictly) {
    auto user = JSONDecoder().decode<quelvo::UserData>(
        R"({"ID":7,"FullName":"Trần Thị Bình","BirthDay":"x","birdthDay":"y","Token":null,"VatInfor":{},"Message":""})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user.value().ID, 7);
    EXPECT_EQ(user.value().FullName, "Trần Thị Bình");
    EXPECT_FALSE(user.value().BirdthDay);
    EXPECT_FALSE(user.value().Token);
    EXPECT_EQ(user.value().getToken(), "");
    EXPECT_EQ(user.value().VatInfor, quelvo::VatInfor{});
    EXPECT_TRUE(user.value().isRequestErrorWith());

    // A string where an integer is expected fails the decode, and the error names the path as
    // "VatInfor.UserID".
    auto nested = JSONDecoder().decode<quelvo::UserData>(R"({"VatInfor":{"UserID":"12"}})");
    ASSERT_FALSE(nested);
    EXPECT_EQ(nested.error().description(), R"(typeMismatch at "VatInfor.UserID": expected Int64, found string)");
}

TEST(CustomerRecord, RoundTripsThroughJSON) {
    quelvo::UserData user{.ID = 12,
                          .Phone = "0912345678",
                          .FullName = "Lê Văn Cường",
                          .Gender = 1,
                          .EmailVerified = false,
                          .Token = "",
                          .IsVAT = true,
                          .VatInfor = quelvo::VatInfor{.UserID = 12, .CompanyName = "Công ty A"}};
    auto json = JSONEncoder().encode(user);
    ASSERT_TRUE(json);
    // No "null" in the output shows that unset optionals are left out rather than written as null.
    EXPECT_EQ(json.value().find("null"), std::string::npos);
    auto back = JSONDecoder().decode<quelvo::UserData>(json.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), user);
    EXPECT_EQ(JSONEncoder().encode(quelvo::UserData{}).value(), "{}");
}

TEST(CustomerRecord, SnakeCaseKeysNeverFillItsCapitalisedFields) {
    JSONDecoder decoder;
    // Neither snake-case spelling ends up in FullName under this conversion, while Phone, which
    // has no underscore, still matches.
    decoder.keyDecodingStrategy = JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    auto user = decoder.decode<quelvo::UserData>(R"({"Full_Name":"x","full_name":"y","Phone":"0912"})");
    ASSERT_TRUE(user);
    EXPECT_FALSE(user.value().FullName);
    EXPECT_EQ(user.value().getPhone(), "0912");
}

}  // namespace
