#pragma once

#include <memory>

namespace ui {

// An sRGB colour with alpha, components in 0…1. Held as std::shared_ptr<const Color>; an empty
// pointer means "no colour". The named colours are single shared objects, so they can be told
// apart by identity as well as by value.
class Color {
public:
    Color(double red, double green, double blue, double alpha = 1);

    static std::shared_ptr<const Color> make(double red, double green, double blue, double alpha = 1);
    // A grey of the given white level.
    static std::shared_ptr<const Color> make(double white, double alpha);

    static const std::shared_ptr<const Color>& white();
    static const std::shared_ptr<const Color>& black();
    static const std::shared_ptr<const Color>& clear();
    static const std::shared_ptr<const Color>& red();
    static const std::shared_ptr<const Color>& green();
    static const std::shared_ptr<const Color>& blue();
    static const std::shared_ptr<const Color>& yellow();
    static const std::shared_ptr<const Color>& orange();
    static const std::shared_ptr<const Color>& lightGray();
    static const std::shared_ptr<const Color>& gray();
    static const std::shared_ptr<const Color>& darkGray();
    // The tint a view uses when neither it nor an ancestor sets one.
    static const std::shared_ptr<const Color>& systemBlue();

    double redComponent() const { return red_; }
    double greenComponent() const { return green_; }
    double blueComponent() const { return blue_; }
    double alphaComponent() const { return alpha_; }

    std::shared_ptr<const Color> withAlphaComponent(double alpha) const;

    bool operator==(const Color& other) const;

private:
    double red_, green_, blue_, alpha_;
};

}  // namespace ui
