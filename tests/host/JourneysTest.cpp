// Every journey in host/journeys walks to its end against the test server, so the demo cannot rot.
#include "host/CommandLine.hpp"
#include "host/HostApp.hpp"
#include "host/JourneyRunner.hpp"
#include "platform/foundation/Console.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Parameterised by the path of each bundled journey file.
class Journey : public testsupport::ServerTest, public ::testing::WithParamInterface<std::filesystem::path> {};

// Each journey gets its own freshly launched app, runner and console capture. Failures are
// reported under the file's name.
TEST_P(Journey, WalksToItsEnd) {
    foundation::Console::Capture output;
    host::HostApp app;
    app.launch();
    host::JourneyRunner runner(app, &server());
    std::ifstream file(GetParam());
    ASSERT_TRUE(file) << GetParam();
    auto failure = runner.run(file, GetParam().filename().string());
    // The text after << is built only when the assertion fails, that is when failure holds a
    // report. The whole console output is appended to it.
    EXPECT_FALSE(failure) << *failure << "\nOutput:\n" << output.text();
}

// Test names may hold only letters, digits and underscores, so anything else in the stem becomes
// _, e.g. "sign-in.txt" gives sign_in. The cast to unsigned char keeps isalnum defined for bytes
// above 127.
std::string journeyName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name;
    for (char c : info.param.stem().string()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Creates one test instance per file listed by bundledJourneys.
INSTANTIATE_TEST_SUITE_P(Bundled, Journey, ::testing::ValuesIn(host::bundledJourneys()), journeyName);

TEST(Journeys, AtLeastTheDefaultAndTheSignInJourneyAreBundled) {
    std::vector<std::string> names;
    // Compared by stem, so the .txt ending does not matter.
    for (const auto& file : host::bundledJourneys()) names.push_back(file.stem().string());
    EXPECT_NE(std::find(names.begin(), names.end(), "shop"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "sign-in"), names.end());
}

}  // namespace
