// The main of every test program: GoogleTest's, plus the layers' state resets before each test.
#include "tests/support/StateReset.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

std::vector<std::pair<Layer, void (*)()>>& resets() {
    static std::vector<std::pair<Layer, void (*)()>> registered;
    return registered;
}

// Runs before the fixture is made, so a fixture's own set-up starts from the reset state too.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StateReset::resetAll(); }
};

}  // namespace

StateReset::StateReset(Layer layer, void (*reset)()) { resets().emplace_back(layer, reset); }

void StateReset::resetAll() {
    auto ordered = resets();
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [layer, reset] : ordered) reset();
}

}  // namespace testsupport

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
