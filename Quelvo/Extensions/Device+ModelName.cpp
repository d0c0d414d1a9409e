/*
 * Turns the device's machine identifier into a product name by looking it up in a fixed table of
 * identifier lists. Zero bytes are first stripped from the identifier, which is then compared
 * exactly. So "iPad7,3" gives "iPad Pro (10.5-inch)", and "iPhone7,1" matches only the iPhone 6
 * Plus row, not the iPod's "iPod7,1". These names are not Model's raw values: "iPhone 4s" here
 * differs from "iPhone 4S" there, so fromRawValue<Model> would not accept this result.
 */
#include "Quelvo/Extensions/Device+ModelName.hpp"

#include <initializer_list>
#include <string_view>

namespace quelvo {

namespace {

// One product name with every identifier that reports it. Several hardware variants share a name,
// such as the iPhone 7's "iPhone9,1" and "iPhone9,3".
struct ModelRow {
    std::string_view name;
    std::initializer_list<std::string_view> identifiers;
};

// Tried top to bottom; every identifier appears once.
const ModelRow modelRows[] = {
    {"iPod Touch 5", {"iPod5,1"}},
    {"iPod Touch 6", {"iPod7,1"}},
    {"iPhone 4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
    {"iPhone 4s", {"iPhone4,1"}},
    {"iPhone 5", {"iPhone5,1", "iPhone5,2"}},
    {"iPhone 5c", {"iPhone5,3", "iPhone5,4"}},
    {"iPhone 5s", {"iPhone6,1", "iPhone6,2"}},
    {"iPhone 6", {"iPhone7,2"}},
    {"iPhone 6 Plus", {"iPhone7,1"}},
    {"iPhone 6s", {"iPhone8,1"}},
    {"iPhone 6s Plus", {"iPhone8,2"}},
    {"iPhone 7", {"iPhone9,1", "iPhone9,3"}},
    {"iPhone 7 Plus", {"iPhone9,2", "iPhone9,4"}},
    {"iPhone SE", {"iPhone8,4"}},
    {"iPhone 8", {"iPhone10,1", "iPhone10,4"}},
    {"iPhone 8 Plus", {"iPhone10,2", "iPhone10,5"}},
    {"iPhone X", {"iPhone10,3", "iPhone10,6"}},
    {"iPhone XS", {"iPhone11,2"}},
    {"iPhone XS Max", {"iPhone11,4", "iPhone11,6"}},
    {"iPhone XR", {"iPhone11,8"}},
    {"iPhone 11", {"iPhone12,1"}},
    {"iPhone 11 Pro", {"iPhone12,3"}},
    {"iPhone 11 Pro Max", {"iPhone12,5"}},
    {"iPhone SE (2nd generation)", {"iPhone12,8"}},
    {"iPhone 12 mini", {"iPhone13,1"}},
    {"iPhone 12", {"iPhone13,2"}},
    {"iPhone 12 Pro", {"iPhone13,3"}},
    {"iPhone 12 Pro Max", {"iPhone13,4"}},
    {"iPhone 13 mini", {"iPhone14,4"}},
    {"iPhone 13", {"iPhone14,5"}},
    {"iPhone 13 Pro", {"iPhone14,2"}},
    {"iPhone 13 Pro Max", {"iPhone14,3"}},
    {"iPhone 14", {"iPhone14,7"}},
    {"iPhone 14 Plus", {"iPhone14,8"}},
    {"iPhone 14 Pro", {"iPhone15,2"}},
    {"iPhone 14 Pro Max", {"iPhone15,3"}},
    {"iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
    {"iPad 3", {"iPad3,1", "iPad3,2", "iPad3,3"}},
    {"iPad 4", {"iPad3,4", "iPad3,5", "iPad3,6"}},
    {"iPad Air", {"iPad4,1", "iPad4,2", "iPad4,3"}},
    {"iPad Air 2", {"iPad5,3", "iPad5,4"}},
    {"iPad 5", {"iPad6,11", "iPad6,12"}},
    {"iPad 6", {"iPad7,5", "iPad7,6"}},
    {"iPad Mini", {"iPad2,5", "iPad2,6", "iPad2,7"}},
    {"iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}},
    {"iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
    {"iPad Mini 4", {"iPad5,1", "iPad5,2"}},
    {"iPad Pro 9.7 Inch", {"iPad6,3", "iPad6,4"}},
    {"iPad Pro 12.9 Inch", {"iPad6,7", "iPad6,8"}},
    {"iPad Pro (12.9-inch) (2nd generation)", {"iPad7,1", "iPad7,2"}},
    {"iPad Pro (10.5-inch)", {"iPad7,3", "iPad7,4"}},
    {"iPad Pro (11-inch)", {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}},
    {"iPad Pro (12.9-inch) (3rd generation)", {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"}},
    {"Apple TV", {"AppleTV5,3"}},
    {"Apple TV 4K", {"AppleTV6,2"}},
    {"HomePod", {"AudioAccessory1,1"}},
};

}  // namespace

std::string modelName(const ui::Device& device) {
    // The machine name may carry padding zeros; they are not part of the identifier.
    std::string identifier;
    // Every zero byte is dropped wherever it sits, so "iPhone9,3" followed by padding compares as
    // "iPhone9,3".
    for (char byte : device.modelIdentifier()) {
        if (byte != '\0') identifier.push_back(byte);
    }
    // A linear scan over all rows and their identifiers, in which the first equal identifier
    // decides the name.
    for (const ModelRow& row : modelRows) {
        for (std::string_view known : row.identifiers) {
            if (known == identifier) return std::string(row.name);
        }
    }
    // When no row knows the identifier, the stripped identifier itself is the answer. So an
    // unlisted device shows its raw identifier, and an empty one gives empty text.
    return identifier;
}

}  // namespace quelvo
