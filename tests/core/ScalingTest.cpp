/*
 * Checks the screen-size helpers that scale design lengths to the current screen and classify the
 * device. Each case sets the fake main screen's bounds and the interface idiom, then resets
 * ScreenSize, which measures once on first read and keeps those values until reset. widthRatio and
 * heightRatio scale by width over 375 and height over 812 and round down. DeviceType's flags come
 * from the idiom and the longer side.
 */
#include <gtest/gtest.h>

#include <string>

#include "Quelvo/Commons/DeviceType.hpp"
#include "Quelvo/Commons/ScreenSize.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/Screen.hpp"

namespace {

using quelvo::DeviceType;
using quelvo::ScreenSize;
using ui::UserInterfaceIdiom;

class Scaling : public ::testing::Test {
protected:
    // A fresh device of that screen, measured again on the next read.
    static void device(double width, double height, UserInterfaceIdiom idiom = UserInterfaceIdiom::phone) {
        ui::Screen::main().setBounds({{0, 0}, {width, height}});
        ui::Device::current().setUserInterfaceIdiom(idiom);
        // Without this reset the helpers would keep the sizes measured for an earlier case, as the
        // first-read test below shows.
        ScreenSize::resetForTesting();
    }
};

TEST_F(Scaling, DesignLengthsScaleAndRoundDown) {
    enum class Ratio { width, height, widthIphoneX };
    struct Row {
        double width, height;
        UserInterfaceIdiom idiom;
        Ratio ratio;
        int length;
        double expected;
    };
    const auto phone = UserInterfaceIdiom::phone;
    const auto pad = UserInterfaceIdiom::pad;
    // Worked numbers: 16 × 414 / 375 = 17.66 floors to 17; 50 × 896 / 812 = 55.17 gives 55; on a
    // 320 width, −16 × 320 / 375 = −13.65 floors to −14. On the pad idiom, widthRatioIphoneX gives
    // 153 for 100 at both tablet widths. On the phone idiom it matches widthRatio: 100 × 1024 /
    // 375 = 273.07 gives 273.
    const Row rows[] = {
        {375, 812, phone, Ratio::width, 7, 7},
        {375, 812, phone, Ratio::height, 7, 7},
        {414, 896, phone, Ratio::width, 16, 17},
        {414, 896, phone, Ratio::height, 50, 55},
        {320, 568, phone, Ratio::width, 16, 13},
        {320, 568, phone, Ratio::width, -16, -14},  // down, not toward zero
        {390, 844, phone, Ratio::width, 16, 16},
        {390, 844, phone, Ratio::height, 10, 10},
        {1024, 1366, pad, Ratio::widthIphoneX, 100, 153},
        {1024, 1366, pad, Ratio::width, 100, 273},
        {768, 1024, pad, Ratio::widthIphoneX, 100, 153},  // the same on every tablet
        // A tablet in phone compatibility mode reports the phone idiom.
        {1024, 1366, phone, Ratio::widthIphoneX, 100, 273},
        {414, 896, phone, Ratio::widthIphoneX, 16, 17},
    };
    for (const Row& row : rows) {
        device(row.width, row.height, row.idiom);
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) + " length " +
                     std::to_string(row.length));
        switch (row.ratio) {
            case Ratio::width: EXPECT_EQ(quelvo::widthRatio(row.length), row.expected); break;
            case Ratio::height: EXPECT_EQ(quelvo::heightRatio(row.length), row.expected); break;
            case Ratio::widthIphoneX: EXPECT_EQ(quelvo::widthRatioIphoneX(row.length), row.expected); break;
        }
    }
}

TEST_F(Scaling, IntegerAndFloatingReceiversAgree) {
    device(414, 896);
    // The integer and floating overloads must use the same formula: 16 × 414 / 375 = 17.66 gives
    // 17 both ways.
    EXPECT_EQ(quelvo::widthRatio(16), quelvo::widthRatio(16.0));
    EXPECT_EQ(quelvo::heightRatio(50L), quelvo::heightRatio(50.0f));
    EXPECT_EQ(quelvo::widthRatio(15.5), 17);  // 15.5 × 414 / 375 = 17.11
}

TEST_F(Scaling, MeasuresAreFixedAtFirstRead) {
    // Landscape bounds are kept as given, not swapped, and the longer side of 812 still marks a
    // notched phone.
    device(812, 375);  // first measured in landscape
    EXPECT_EQ(ScreenSize::SCREEN_WIDTH(), 812);
    EXPECT_EQ(ScreenSize::SCREEN_HEIGHT(), 375);
    EXPECT_EQ(ScreenSize::SCREEN_MAX_LENGTH(), 812);
    EXPECT_EQ(ScreenSize::SCREEN_MIN_LENGTH(), 375);
    EXPECT_TRUE(DeviceType::IS_IPHONE_X());

    // A rotation or a new size changes nothing already measured.
    ui::Screen::main().setBounds({{0, 0}, {320, 568}});
    ui::Device::current().setUserInterfaceIdiom(UserInterfaceIdiom::pad);
    EXPECT_EQ(ScreenSize::SCREEN_WIDTH(), 812);
    // The stored width is still used: 375 × 812 / 375 = 812, not 375. isIpad also stays false
    // although the idiom is now pad, so it is fixed at first read too.
    EXPECT_EQ(quelvo::widthRatio(375), 812);
    EXPECT_TRUE(DeviceType::IS_IPHONE_X());
    EXPECT_FALSE(DeviceType::isIpad());

    ScreenSize::resetForTesting();
    EXPECT_EQ(ScreenSize::SCREEN_WIDTH(), 320);
    EXPECT_FALSE(DeviceType::IS_IPHONE_X());
}

TEST_F(Scaling, DeviceFlagsFollowIdiomAndLongerSide) {
    struct Row {
        double width, height;
        UserInterfaceIdiom idiom;
        // In declaration order: 4 or less, 5, 6, 6P, X, iPad, iPad Pro, normal, notch, common iPad.
        const char* flags;
        bool isIpad;
    };
    const auto phone = UserInterfaceIdiom::phone;
    const auto pad = UserInterfaceIdiom::pad;
    // Each phone height sets one size flag; 736 also counts as normal, and 812 and longer phone
    // sides count as notched. On the pad idiom, only 1024 and 1366 set iPad or iPad Pro, but every
    // tablet is a common iPad. The flags need both idiom and size: a 1366 side on the phone idiom
    // is a notched phone, and an 812 side on the pad idiom matches nothing.
    const Row rows[] = {
        {320, 480, phone, "1000000000", false},
        {320, 568, phone, "0100000000", false},
        {375, 667, phone, "0010000000", false},
        {414, 736, phone, "0001000100", false},
        {375, 812, phone, "0000100010", false},
        {414, 896, phone, "0000000010", false},
        {768, 1024, pad, "0000010001", true},
        {1024, 1366, pad, "0000001001", true},
        {834, 1194, pad, "0000000001", true},
        {1024, 1366, phone, "0000000010", false},  // a tablet in phone compatibility mode
        {375, 812, pad, "0000000000", false},
    };
    for (const Row& row : rows) {
        device(row.width, row.height, row.idiom);
        const std::string flags = {
            DeviceType::IS_IPHONE_4_OR_LESS() ? '1' : '0', DeviceType::IS_IPHONE_5() ? '1' : '0',
            DeviceType::IS_IPHONE_6() ? '1' : '0',         DeviceType::IS_IPHONE_6P() ? '1' : '0',
            DeviceType::IS_IPHONE_X() ? '1' : '0',         DeviceType::IS_IPAD() ? '1' : '0',
            DeviceType::IS_IPAD_PRO() ? '1' : '0',         DeviceType::IS_NORMAL_IPHONE() ? '1' : '0',
            DeviceType::IS_NOTCH_IPHONE() ? '1' : '0',     DeviceType::IS_COMMON_IPAD() ? '1' : '0',
        };
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) +
                     (row.idiom == pad ? " pad" : " phone"));
        EXPECT_EQ(flags, row.flags);
        EXPECT_EQ(DeviceType::isIpad(), row.isIpad);
    }
}

TEST_F(Scaling, NotchedPhonesAreKnownByModelName) {
    const std::pair<const char*, bool> rows[] = {
        {"iPhone10,3", true},  {"iPhone10,6", true},  {"iPhone11,8", true}, {"iPhone14,4", true},
        {"iPhone15,3", true},  {"iPhone12,8", false},  // SE (2nd generation)
        {"iPhone10,4", false}, {"iPhone16,1", false},  // newer than the table
        {"arm64", false},      {"x86_64", false},     {"iPad8,1", false},   {"iphone10,3", false},
    };
    for (const auto& [identifier, notched] : rows) {
        SCOPED_TRACE(identifier);
        // isIphoneX goes by the model identifier alone; the loop changes no bounds and resets
        // nothing between cases.
        ui::Device::current().setModelIdentifier(identifier);
        EXPECT_EQ(DeviceType::isIphoneX(), notched);
    }
}

}  // namespace
