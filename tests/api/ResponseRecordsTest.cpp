/*
 * Checks how the response records decode through foundation::JSONDecoder, how the UserService
 * session stores and clears its record, and that fatal ends the process with its message. Keys
 * match only as spelt, unknown keys are skipped, and a wrong type fails the whole decode with the
 * path of the bad value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/API/ResponseLogin.hpp"
#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/API/ResponseSearchProduct.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/foundation/JSONDecoder.hpp"
// For the record templates' arguments the module itself does not use.
#include "platform/foundation/RecordCoding.hpp"

namespace {

using namespace quelvo;
using foundation::JSONDecoder;

TEST(ResponseRecords, ReadOnlyTheirExactKeys) {
    // Lowercase message and Extra are skipped and a null Message leaves the field empty, so only
    // RefKey is set.
    auto otp = JSONDecoder().decode<ResponseOTP>(R"({"Message":null,"RefKey":"A1","message":"x","Extra":1})");
    ASSERT_TRUE(otp);
    EXPECT_EQ(otp.value(), (ResponseOTP{.RefKey = "A1"}));
    EXPECT_FALSE(JSONDecoder().decode<ResponseOTP>(R"({"OTPLength":"4"})"));

    auto page = JSONDecoder().decode<ResponseSearchProduct<UserData>>(R"({"Items":[],"Count":0})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page.value().Items, std::vector<UserData>{});
    EXPECT_EQ(page.value().Count, 0);
    // The second item's ID is a string, so nothing is returned, and the error names the element by
    // its index.
    auto broken = JSONDecoder().decode<ResponseSearchProduct<UserData>>(R"({"Items":[{"ID":1},{"ID":"2"}],"Count":2})");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().description(), R"(typeMismatch at "Items[1].ID": expected Int64, found string)");

    // The record is read from lowercase results; the integer under Results is never looked at, so
    // it causes no type error.
    auto envelope = JSONDecoder().decode<ResponseLogin<UserData>>(R"({"Message":"ok","results":{"ID":3},"Results":1})");
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope.value().results, (UserData{.ID = 3}));
}

// The session is process-wide, so the test clears it first. A second setDataUser replaces the
// whole record rather than merging fields. getDataUser hands out a copy that does not write back,
// and clearing twice leaves it empty.
TEST(Session, HoldsOneWholeRecordUntilCleared) {
    auto& session = UserService::shared();
    session.removeDataUserService();
    EXPECT_FALSE(session.isLoggedIn);
    EXPECT_EQ(session.getDataUser(), UserData{});

    session.setDataUser(UserData{.ID = 1, .Phone = "0901", .Token = "a"});
    session.setDataUser(UserData{.Email = "b@x.vn"});
    EXPECT_TRUE(session.isLoggedIn);
    EXPECT_EQ(session.getDataUser(), (UserData{.Email = "b@x.vn"}));

    auto copy = session.getDataUser();
    copy.Token = "changed";
    EXPECT_EQ(session.getDataUser().getToken(), "");

    session.removeDataUserService();
    session.removeDataUserService();
    EXPECT_FALSE(session.isLoggedIn);
    EXPECT_EQ(session.getDataUser(), UserData{});
}

TEST(FatalDeathTest, WritesTheMessageAndStops) {
    // EXPECT_DEATH takes a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(fatal("init(coder:) has not been implemented"), "init\\(coder:\\) has not been implemented");
}

}  // namespace
