#pragma once

namespace testsupport {

// The layers a test program may link, each with its process-wide state.
enum class Layer { dispatch, foundation, ui, module, testServer };

// Puts one layer's process-wide state back as it was when the program started. The test main
// (TestMain.cpp) runs every reset linked into the program before each test, fixture or not, so
// no test sees what an earlier one left, whatever the order. Higher layers go first: what their
// resets let go of may still queue work, which the main loop's reset then drops.
//
// A layer may also settle each test as it ends, highest layer first, before its result is
// final: the test server lets held requests go, then the main loop waits for the work in flight.
// What a test left running thus ends before the resets put the state back, and a failure to end
// is counted against the test that left it.
//
// One constant of this type at namespace scope in the layer's file under tests/support/resets/
// (the test server's in TestServer.cpp); tests/CMakeLists.txt links that file into every program
// that links the layer.
class StateReset {
public:
    StateReset(Layer layer, void (*reset)(), void (*settle)() = nullptr);
    StateReset(const StateReset&) = delete;
    StateReset& operator=(const StateReset&) = delete;

    // Every reset linked in, highest layer first.
    static void resetAll();
    // Every settle linked in, highest layer first.
    static void settleAll();
};

}  // namespace testsupport
