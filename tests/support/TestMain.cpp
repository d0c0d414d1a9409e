// The main of every test program: GoogleTest's, plus the layers' state resets before each test.
#include "tests/support/StateReset.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

struct Registered {
    Layer layer;
    void (*reset)();
    void (*settle)();
};

std::vector<Registered>& registered() {
    static std::vector<Registered> entries;
    return entries;
}

// Highest layer first.
std::vector<Registered> inOrder() {
    auto ordered = registered();
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.layer > b.layer; });
    return ordered;
}

// The resets run before the fixture is made, so a fixture's own set-up starts from the reset
// state too. The settles run after the fixture is gone, while a failure still counts against the
// test that ends: this listener comes after the result printers, which hear of the end after it.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StateReset::resetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { StateReset::settleAll(); }
};

}  // namespace

StateReset::StateReset(Layer layer, void (*reset)(), void (*settle)()) {
    registered().push_back({layer, reset, settle});
}

void StateReset::resetAll() {
    for (const auto& entry : inOrder()) entry.reset();
}

void StateReset::settleAll() {
    for (const auto& entry : inOrder())
        if (entry.settle) entry.settle();
}

}  // namespace testsupport

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
