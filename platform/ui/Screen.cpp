/*
 * Gives the single lazily created screen, starting with reset's values.
 */
#include "platform/ui/Screen.hpp"

namespace ui {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

void Screen::reset() {
    bounds_ = {0, 0, 375, 812};
    scale_ = 3;
}

}  // namespace ui
