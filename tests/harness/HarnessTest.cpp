#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Run {
    int status = -1;
    std::string output;
};

// The probes whose names match, in the order they are written, in a program of their own.
Run runProbes(const std::string& filter, const std::string& environment = "") {
    const std::string command = environment + " " QUELVO_HARNESS_PROBES " --gtest_filter='" + filter + "' 2>&1";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A test that ends while the server holds its request: let go only when the next test's reset has
// already put the server back, the request would change what that test starts from.
TEST(Harness, ARequestHeldWhenATestEndsIsDoneWithBeforeTheNextStarts) {
    auto run = runProbes("HeldRequest.*");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 2 tests."), std::string::npos) << run.output;
}

// Work still in flight past the wait fails the test that left it, not the one that comes next.
TEST(Harness, WorkLeftInFlightFailsTheTestThatLeftIt) {
    auto run = runProbes("WorkInFlight.*", "QUELVO_TEST_WORK_WAIT_SECONDS=1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] WorkInFlight.IsLeftByATest"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("this test left work (a request) in flight for more than 1 s"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[       OK ] WorkInFlight.IsNotPutDownToTheNext"), std::string::npos) << run.output;
}

}  // namespace
