/*
 * Checks the app's named colors against a table of RGB hex values and alpha, and checks that each
 * getter hands back one shared object on every call. The second test checks that white and black
 * are the platform's own color objects, not equal copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Quelvo/Commons/Colors.hpp"

namespace {

using quelvo::Colors;
using ColorGetter = const std::shared_ptr<const ui::Color>& (*)();

TEST(Colors, EachNameHasItsHexValueAndAlpha) {
    struct Row {
        const char* name;
        ColorGetter color;
        unsigned hex;
        double alpha;
    };
    const Row rows[] = {
        {"white", &Colors::white, 0xFFFFFF, 1},
        {"black", &Colors::black, 0x000000, 1},
        {"mainColor", &Colors::mainColor, 0x25317A, 1},
        {"backgroundDialogColor", &Colors::backgroundDialogColor, 0x000000, 0.6},
        {"colorSilverGround", &Colors::colorSilverGround, 0xF0F4F7, 1},
        {"normalTextColor", &Colors::normalTextColor, 0x636363, 1},
        {"authenticateColor", &Colors::authenticateColor, 0x0D4D91, 1},
        {"priceColor", &Colors::priceColor, 0xC66B28, 1},
        {"customGaryColor", &Colors::customGaryColor, 0xE4E6E7, 1},
        {"customGreenColor", &Colors::customGreenColor, 0x248D44, 1},
        {"tomato", &Colors::tomato, 0xFF6347, 1},
        {"colorD7FAE0", &Colors::colorD7FAE0, 0xD7FAE0, 1},
        {"color00AB56", &Colors::color00AB56, 0x00AB56, 1},
    };
    // Components are fractions from 0 to 1. Rounding to the nearest of 256 steps lets 0x25, stored
    // as 37/255 ≈ 0.1451, compare as 37 despite floating error.
    auto byte = [](double component) { return static_cast<unsigned>(std::lround(component * 255)); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& color = row.color();
        ASSERT_TRUE(color);
        EXPECT_EQ(byte(color->redComponent()), (row.hex >> 16) & 0xFF);
        EXPECT_EQ(byte(color->greenComponent()), (row.hex >> 8) & 0xFF);
        EXPECT_EQ(byte(color->blueComponent()), row.hex & 0xFF);
        EXPECT_DOUBLE_EQ(color->alphaComponent(), row.alpha);
        // Made once: every read hands out the same object.
        EXPECT_EQ(row.color().get(), color.get());
    }
}

TEST(Colors, WhiteAndBlackAreThePlatformsOwn) {
    EXPECT_EQ(Colors::white().get(), ui::Color::white().get());
    EXPECT_EQ(Colors::black().get(), ui::Color::black().get());
    // The dialog color has black's RGB but alpha 0.6, so it must be a separate object from the
    // platform's black.
    EXPECT_NE(Colors::backgroundDialogColor().get(), ui::Color::black().get());
}

}  // namespace
