#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Quelvo/Extensions/Double+Format.hpp"
#include "platform/foundation/Locale.hpp"

namespace {

class MoneyFormat : public ::testing::Test {};

TEST_F(MoneyFormat, ShopAndBookingTextsWhateverTheDeviceLocale) {
    struct Row {
        double amount;
        const char* shop;
        const char* booking;
    };
    const Row rows[] = {
        {0, "0đ", "0 đ"},
        {1234567, "1.234.567đ", "1.234.567 đ"},
        {1500000.5, "1.500.000,5đ", "1.500.000,5 đ"},
        {-25000, "-25.000đ", "-25.000 đ"},
        {0.12345, "0,123đ", "0,123 đ"},
        {999, "999đ", "999 đ"},
        {1000, "1.000đ", "1.000 đ"},
        // Halves of the last kept digit go to the even neighbour.
        {2.0025, "2,002đ", "2,002 đ"},
        {2.0035, "2,004đ", "2,004 đ"},
        {1e15, "1.000.000.000.000.000đ", "1.000.000.000.000.000 đ"},
        // Nothing negative is left once rounded, so no minus sign either.
        {-0.0, "0đ", "0 đ"},
        {-0.0004, "0đ", "0 đ"},
    };
    // The money texts are always Vietnamese, whatever digits and separators the device uses.
    for (const char* device : {"en_US", "ar_EG", "de_CH"}) {
        foundation::Locale::setCurrent(foundation::Locale(device));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(device) + " " + std::to_string(row.amount));
            EXPECT_EQ(quelvo::formatMoney(row.amount), row.shop);
            EXPECT_EQ(quelvo::formatMoneyBooking(row.amount), row.booking);
        }
    }
}

TEST_F(MoneyFormat, FormattedWithSeparator) {
    EXPECT_EQ(quelvo::formattedWithSeparator(1234567.0), "1.234.567");
    EXPECT_EQ(quelvo::formattedWithSeparator(0.0), "0");
    EXPECT_EQ(quelvo::formattedWithSeparator(1234.5678), "1.234,568");
    EXPECT_EQ(quelvo::formattedWithSeparator(uint64_t{1234567}), "1.234.567");
    EXPECT_EQ(quelvo::formattedWithSeparator(std::numeric_limits<uint64_t>::max()), "18.446.744.073.709.551.615");
    EXPECT_EQ(&quelvo::Formatter::withSeparator(), &quelvo::Formatter::withSeparator());
}

TEST_F(MoneyFormat, RoundToPlaces) {
    struct Row {
        double value;
        int places;
        double expected;
    };
    const Row rows[] = {
        {2.5, 0, 3.0},     {-1.5, 0, -2.0},  {0.125, 2, 0.13},   {1.2345, 2, 1.23},
        {-0.125, 2, -0.13}, {1234.5, -2, 1200}, {7.0, 3, 7.0},
        // More places than a double can scale leave the value as it is, not NaN or infinity.
        {1.5, 400, 1.5},   {1e300, 20, 1e300}, {123.0, -400, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " to " + std::to_string(row.places));
        EXPECT_DOUBLE_EQ(quelvo::round(row.value, row.places), row.expected);
    }
    EXPECT_TRUE(std::isnan(quelvo::round(std::nan(""), 2)));
}

}  // namespace
