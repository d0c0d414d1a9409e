#pragma once

namespace ui {

// Where a presented controller's view goes; raw values are the platform's.
enum class ModalPresentationStyle : int {
    // The window's whole area; the presenting screen disappears once the transition ends.
    fullScreen = 0,
    // The window's whole area over the presenting screen, which stays (and gets no callbacks).
    overFullScreen = 5,
    // The area of the presentation context (the nearest controller from the presenting one up
    // its parents that defines a presentation context, else the root of its hierarchy), over it.
    overCurrentContext = 6,
    // Shown as full screen.
    automatic = -2,
};

// How the presented view comes in; it only changes what a transition looks like, never when
// it ends.
enum class ModalTransitionStyle : int {
    coverVertical = 0,
    crossDissolve = 2,
};

}  // namespace ui
