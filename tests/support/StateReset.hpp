#pragma once

namespace testsupport {

// The layers a test program may link, each with its process-wide state.
enum class Layer { dispatch, foundation, ui, module, testServer };

// Puts one layer's process-wide state back as it was when the program started. The test main
// (TestMain.cpp) runs every reset linked into the program before each test, fixture or not, so
// no test sees what an earlier one left, whatever the order. Higher layers go first: what their
// resets let go of may still queue work, which the main loop's reset then drops.
//
// One constant of this type at namespace scope in the layer's file under tests/support/resets/;
// tests/CMakeLists.txt links that file into every program that links the layer.
class StateReset {
public:
    StateReset(Layer layer, void (*reset)());
    StateReset(const StateReset&) = delete;
    StateReset& operator=(const StateReset&) = delete;

    // Every reset linked in, highest layer first.
    static void resetAll();
};

}  // namespace testsupport
