/*
 * Builds each palette colour on first use from 0–255 components and keeps it in a function-local
 * static. White and black are the platform's own objects.
 */
#include "Quelvo/Commons/Colors.hpp"

namespace quelvo {

namespace {

// Components are 8-bit values stored as single-precision fractions, as the palette was drawn.
std::shared_ptr<const ui::Color> rgb(int red, int green, int blue, double alpha = 1) {
    // The division is done in float and then widened to double. So 255 gives exactly 1.0, but 37
    // gives 37/255 at float precision, not the nearest double.
    auto fraction = [](int value) { return static_cast<double>(static_cast<float>(value) / 255.0f); };
    return ui::Color::make(fraction(red), fraction(green), fraction(blue), alpha);
}

}  // namespace

const std::shared_ptr<const ui::Color>& Colors::white() { return ui::Color::white(); }
const std::shared_ptr<const ui::Color>& Colors::black() { return ui::Color::black(); }

// Each use defines an accessor with its own static, so its colour is built once, on the first
// call.
#define QUELVO_COLOR(name, ...)                                       \
    const std::shared_ptr<const ui::Color>& Colors::name() {         \
        static const std::shared_ptr<const ui::Color> color = rgb(__VA_ARGS__); \
        return color;                                                \
    }

QUELVO_COLOR(mainColor, 37, 49, 122)
QUELVO_COLOR(backgroundDialogColor, 0, 0, 0, 0.6)
QUELVO_COLOR(colorSilverGround, 240, 244, 247)
QUELVO_COLOR(normalTextColor, 99, 99, 99)
QUELVO_COLOR(authenticateColor, 13, 77, 145)
QUELVO_COLOR(priceColor, 198, 107, 40)
QUELVO_COLOR(customGaryColor, 228, 230, 231)
QUELVO_COLOR(customGreenColor, 36, 141, 68)
QUELVO_COLOR(tomato, 255, 99, 71)
QUELVO_COLOR(colorD7FAE0, 215, 250, 224)
QUELVO_COLOR(color00AB56, 0, 171, 86)

#undef QUELVO_COLOR

}  // namespace quelvo
