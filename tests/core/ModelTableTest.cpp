/*
 * Drives the device-model-name lookup through a fake device. Each case sets a hardware identifier
 * and reads back the marketing name. An identifier missing from the table comes back unchanged,
 * and so does one that differs only in letter case. A second table checks that each notched
 * phone's name is also the raw value of a Model case. The last test walks every Model case through
 * its raw value and back.
 */
#include <gtest/gtest.h>

#include "Quelvo/Commons/Model.hpp"
#include "Quelvo/Extensions/Device+ModelName.hpp"
#include "platform/ui/Device.hpp"

namespace {

using quelvo::Model;

class ModelTable : public ::testing::Test {
protected:
    // The device is a process-wide object, so each call overwrites the identifier left by the
    // previous one; no case may rely on its starting value.
    static std::string nameFor(const std::string& identifier) {
        ui::Device::current().setModelIdentifier(identifier);
        return quelvo::modelName(ui::Device::current());
    }
};

TEST_F(ModelTable, IdentifiersGiveMarketingNamesOrThemselves) {
    const std::pair<const char*, const char*> rows[] = {
        {"iPod5,1", "iPod Touch 5"},
        {"iPhone3,3", "iPhone 4"},
        {"iPhone4,1", "iPhone 4s"},
        {"iPhone8,4", "iPhone SE"},
        {"iPhone10,3", "iPhone X"},
        {"iPhone10,6", "iPhone X"},
        {"iPhone11,2", "iPhone XS"},
        {"iPhone11,6", "iPhone XS Max"},
        {"iPhone12,8", "iPhone SE (2nd generation)"},
        // The 14,x numbers are not in model order.
        {"iPhone14,2", "iPhone 13 Pro"},
        {"iPhone14,5", "iPhone 13"},
        {"iPhone14,8", "iPhone 14 Plus"},
        {"iPhone15,3", "iPhone 14 Pro Max"},
        {"iPad2,5", "iPad Mini"},
        {"iPad6,11", "iPad 5"},
        {"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
        {"AppleTV6,2", "Apple TV 4K"},
        {"AudioAccessory1,1", "HomePod"},
        // Unknown, a different letter case, the simulator's machine name, and nothing at all.
        {"iPhone16,1", "iPhone16,1"},
        {"iphone10,3", "iphone10,3"},
        {"arm64", "arm64"},
        {"", ""},
    };
    for (const auto& [identifier, name] : rows) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(nameFor(identifier), name);
    }
}

TEST_F(ModelTable, NotchedPhoneNamesMeetTheModelNames) {
    // Each notched phone's table name is the raw value of its Model case; the notch test relies on it.
    const std::pair<const char*, Model> rows[] = {
        {"iPhone10,3", Model::iPhoneX},        {"iPhone11,2", Model::iPhoneXS},
        {"iPhone11,4", Model::iPhoneXSmax},    {"iPhone11,8", Model::iPhoneXR},
        {"iPhone12,1", Model::iPhone11},       {"iPhone12,3", Model::iPhone11Pro},
        {"iPhone12,5", Model::iPhone11ProMax}, {"iPhone13,1", Model::iPhone12mini},
        {"iPhone13,2", Model::iPhone12},       {"iPhone13,3", Model::iPhone12Pro},
        {"iPhone13,4", Model::iPhone12ProMax}, {"iPhone14,4", Model::iPhone13mini},
        {"iPhone14,5", Model::iPhone13},       {"iPhone14,2", Model::iPhone13Pro},
        {"iPhone14,3", Model::iPhone13ProMax}, {"iPhone14,7", Model::iPhone14},
        {"iPhone14,8", Model::iPhone14Plus},   {"iPhone15,2", Model::iPhone14Pro},
        {"iPhone15,3", Model::iPhone14ProMax},
    };
    for (const auto& [identifier, model] : rows) {
        SCOPED_TRACE(identifier);
        // fromRawValue matches whole strings exactly, so a table name that differs from the case's
        // raw value by one character gives nullopt and fails here.
        EXPECT_EQ(quelvo::fromRawValue<Model>(nameFor(identifier)), model);
    }
}

TEST(Model, RawValuesRoundTripAndMatchExactly) {
    // Assumes the cases are numbered from 0 without gaps and end at unrecognized; a case declared
    // after it would be skipped.
    for (int position = 0; position <= static_cast<int>(Model::unrecognized); ++position) {
        const auto model = static_cast<Model>(position);
        EXPECT_EQ(quelvo::fromRawValue<Model>(quelvo::rawValue(model)), model) << position;
    }
    EXPECT_EQ(quelvo::rawValue(Model::simulator), "simulator/sandbox");
    EXPECT_EQ(quelvo::rawValue(Model::iPadPro10_5_cell), "iPad Pro 10.5\" cellular");
    EXPECT_EQ(quelvo::rawValue(Model::iPadPro12_9), "iPad Pro 12.9\"");
    EXPECT_EQ(quelvo::rawValue(Model::unrecognized), "?unrecognized?");
    EXPECT_EQ(quelvo::fromRawValue<Model>("iPhone X"), Model::iPhoneX);
    // The name table's "iPhone 4s" has no Model case, so a name from the table is not always a
    // valid raw value.
    EXPECT_EQ(quelvo::fromRawValue<Model>("iPhone 4s"), std::nullopt);
    EXPECT_EQ(quelvo::fromRawValue<Model>("iPad Pro 9.7 Inch"), std::nullopt);
}

}  // namespace
