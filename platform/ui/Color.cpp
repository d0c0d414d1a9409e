/*
 * Builds colours and hands them out as shared immutable objects. One macro defines each named
 * colour's accessor over a function-local static, so every call returns the same object.
 */
#include "platform/ui/Color.hpp"

namespace ui {

Color::Color(double red, double green, double blue, double alpha) : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

std::shared_ptr<const Color> Color::make(double red, double green, double blue, double alpha) {
    return std::make_shared<const Color>(red, green, blue, alpha);
}

// A grey: the white level goes into all three components.
std::shared_ptr<const Color> Color::make(double white, double alpha) { return make(white, white, white, alpha); }

// The static is built on the first call only, and the returned reference stays valid for the life
// of the program.
#define QUELVO_NAMED_COLOR(name, ...)                                          \
    const std::shared_ptr<const Color>& Color::name() {                        \
        static const std::shared_ptr<const Color> color = make(__VA_ARGS__);   \
        return color;                                                          \
    }

QUELVO_NAMED_COLOR(white, 1, 1, 1)
QUELVO_NAMED_COLOR(black, 0, 0, 0)
QUELVO_NAMED_COLOR(clear, 0, 0, 0, 0)
QUELVO_NAMED_COLOR(red, 1, 0, 0)
QUELVO_NAMED_COLOR(green, 0, 1, 0)
QUELVO_NAMED_COLOR(blue, 0, 0, 1)
QUELVO_NAMED_COLOR(yellow, 1, 1, 0)
QUELVO_NAMED_COLOR(orange, 1, 0.5, 0)
QUELVO_NAMED_COLOR(lightGray, 2.0 / 3, 1)
QUELVO_NAMED_COLOR(gray, 0.5, 1)
QUELVO_NAMED_COLOR(darkGray, 1.0 / 3, 1)
QUELVO_NAMED_COLOR(systemBlue, 0, 122.0 / 255, 1)

#undef QUELVO_NAMED_COLOR

std::shared_ptr<const Color> Color::withAlphaComponent(double alpha) const { return make(red_, green_, blue_, alpha); }

bool Color::operator==(const Color& other) const {
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
}

}  // namespace ui
