#pragma once

namespace quelvo {

// The main screen's measures in points. The first four are read once, on first use, and kept for
// the life of the process (a later rotation or resize does not change them).
struct ScreenSize {
    static double SCREEN_WIDTH();
    static double SCREEN_HEIGHT();
    static double SCREEN_MAX_LENGTH();
    static double SCREEN_MIN_LENGTH();
    static constexpr double IP6_WIDTH = 375;
    static constexpr double IPX_HEIGHT = 812;
    static constexpr double IPX_WIDTH = 375;
    static constexpr double RATIO_IPAD_FONT = 1.2;

    // Tests only: forget the measures and the device flags, so the next read measures again.
    static void resetForTesting();
};

}  // namespace quelvo
