/*
 * Classifies the device from its interface idiom and the screen's longer side. The flags are
 * worked out once and published through an atomic pointer, with a check under a lock. A reset only
 * clears the pointer, so the next read builds a new set while older sets stay alive. isIphoneX
 * uses a different source: an exact match of the model name against a fixed list.
 */
#include "Quelvo/Commons/DeviceType.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Quelvo/Commons/ScreenSize.hpp"
#include "Quelvo/Extensions/Device+ModelName.hpp"
#include "platform/ui/Device.hpp"

namespace quelvo {

namespace {

// One classification. Several flags can be true at once, and a device that is neither phone nor
// pad gets all false.
struct Flags {
    bool iphone4OrLess, iphone5, iphone6, iphone6P, iphoneX;
    bool ipad, ipadPro, normalIphone, notchIphone, commonIpad;
};

std::mutex flagsMutex;
std::atomic<const Flags*> currentFlags{nullptr};

// Kept alive for the life of the process, like the measures, so a reset never frees flags a
// reader may still hold.
std::vector<std::unique_ptr<Flags>>& madeFlags() {
    // Grows by one entry each time a reset is followed by a read; entries are never freed.
    static std::vector<std::unique_ptr<Flags>> made;
    return made;
}

const Flags& flags() {
    // The acquire load pairs with the release store below, so a reader that sees the pointer also
    // sees every field written.
    if (const Flags* known = currentFlags.load(std::memory_order_acquire)) return *known;
    std::lock_guard lock(flagsMutex);
    // Checked again under the lock, so two threads racing on the first read build only one set.
    if (const Flags* known = currentFlags.load(std::memory_order_acquire)) return *known;
    const auto idiom = ui::Device::current().userInterfaceIdiom();
    const bool phone = idiom == ui::UserInterfaceIdiom::phone;
    const bool pad = idiom == ui::UserInterfaceIdiom::pad;
    // The matches below are exact. A phone at 736 sets both iphone6P and normalIphone; one at 812
    // sets iphoneX and notchIphone; one at 896 sets only notchIphone.
    const double longer = ScreenSize::SCREEN_MAX_LENGTH();
    auto& made = madeFlags();
    // A phone shorter than 568 counts as iphone4OrLess; a pad below 1024 sets no flag.
    made.push_back(std::make_unique<Flags>(Flags{
        .iphone4OrLess = phone && longer < 568,
        .iphone5 = phone && longer == 568,
        .iphone6 = phone && longer == 667,
        .iphone6P = phone && longer == 736,
        .iphoneX = phone && longer == 812,
        .ipad = pad && longer == 1024,
        .ipadPro = pad && longer == 1366,
        .normalIphone = phone && longer == 736,
        .notchIphone = phone && longer >= 812,
        .commonIpad = pad && longer >= 1024,
    }));
    currentFlags.store(made.back().get(), std::memory_order_release);
    return *made.back();
}

// The notched phones, by the names the model table gives them.
constexpr std::array<std::string_view, 19> notchedModels = {
    "iPhone X",       "iPhone XR",         "iPhone XS",      "iPhone XS Max",  "iPhone 11",
    "iPhone 11 Pro",  "iPhone 11 Pro Max", "iPhone 12 mini", "iPhone 12",      "iPhone 12 Pro",
    "iPhone 12 Pro Max", "iPhone 13",      "iPhone 13 mini", "iPhone 13 Pro",  "iPhone 13 Pro Max",
    "iPhone 14",      "iPhone 14 Pro",     "iPhone 14 Plus", "iPhone 14 Pro Max",
};

}  // namespace

bool DeviceType::IS_IPHONE_4_OR_LESS() { return flags().iphone4OrLess; }
bool DeviceType::IS_IPHONE_5() { return flags().iphone5; }
bool DeviceType::IS_IPHONE_6() { return flags().iphone6; }
bool DeviceType::IS_IPHONE_6P() { return flags().iphone6P; }
bool DeviceType::IS_IPHONE_X() { return flags().iphoneX; }
bool DeviceType::IS_IPAD() { return flags().ipad; }
bool DeviceType::IS_IPAD_PRO() { return flags().ipadPro; }
bool DeviceType::IS_NORMAL_IPHONE() { return flags().normalIphone; }
bool DeviceType::IS_NOTCH_IPHONE() { return flags().notchIphone; }
bool DeviceType::IS_COMMON_IPAD() { return flags().commonIpad; }

// commonIpad already covers both exact iPad sizes, so this is true for any pad with a longer side
// of 1024 or more.
bool DeviceType::isIpad() { return IS_IPAD() || IS_IPAD_PRO() || IS_COMMON_IPAD(); }

bool DeviceType::isIphoneX() {
    const std::string name = modelName(ui::Device::current());
    // Only an exact match counts, so any name missing from the list gives false.
    return std::find(notchedModels.begin(), notchedModels.end(), name) != notchedModels.end();
}

void DeviceType::resetForTesting() {
    std::lock_guard lock(flagsMutex);
    // Nothing is freed, so references handed out earlier stay valid.
    currentFlags.store(nullptr, std::memory_order_release);
}

int rawValue(UIUserInterfaceIdiom idiom) { return static_cast<int>(idiom); }

template <>
std::optional<UIUserInterfaceIdiom> fromRawValue<UIUserInterfaceIdiom>(int64_t raw) {
    switch (raw) {
        case 0: return UIUserInterfaceIdiom::Unspecified;
        case 1: return UIUserInterfaceIdiom::Phone;
        case 2: return UIUserInterfaceIdiom::Pad;
        default: return std::nullopt;
    }
}

}  // namespace quelvo
