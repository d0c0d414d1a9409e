/*
 * Measures the main screen once and serves width, height, and the longer and shorter side from
 * that one record. The record is published through an atomic pointer. Once the pointer is set,
 * readers take the lock-free path, and the mutex lets only one thread measure, the first time or
 * after a test reset.
 */
#include "Quelvo/Commons/ScreenSize.hpp"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Quelvo/Commons/DeviceType.hpp"
#include "platform/ui/Screen.hpp"

namespace quelvo {

namespace {

struct Measures {
    double width;
    double height;
    double maxLength;
    double minLength;
};

std::mutex measuresMutex;
std::atomic<const Measures*> currentMeasures{nullptr};

// Every set of measures ever made stays alive, so a reader on another thread never sees one go
// away under it when a test resets them.
std::vector<std::unique_ptr<Measures>>& madeMeasures() {
    static std::vector<std::unique_ptr<Measures>> made;
    return made;
}

const Measures& measures() {
    // The acquire pairs with the release store below, so a reader that sees the pointer also sees
    // the finished record.
    if (const Measures* known = currentMeasures.load(std::memory_order_acquire)) return *known;
    std::lock_guard lock(measuresMutex);
    // Checked again under the lock, because another thread may have measured while this one
    // waited.
    if (const Measures* known = currentMeasures.load(std::memory_order_acquire)) return *known;
    const ui::Rect bounds = ui::Screen::main().bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    auto& made = madeMeasures();
    // A 375 by 812 portrait screen gives a maxLength of 812 and a minLength of 375.
    made.push_back(std::make_unique<Measures>(
        Measures{width, height, std::max(width, height), std::min(width, height)}));
    currentMeasures.store(made.back().get(), std::memory_order_release);
    return *made.back();
}

}  // namespace

double ScreenSize::SCREEN_WIDTH() { return measures().width; }
double ScreenSize::SCREEN_HEIGHT() { return measures().height; }
double ScreenSize::SCREEN_MAX_LENGTH() { return measures().maxLength; }
double ScreenSize::SCREEN_MIN_LENGTH() { return measures().minLength; }

void ScreenSize::resetForTesting() {
    {
        std::lock_guard lock(measuresMutex);
        currentMeasures.store(nullptr, std::memory_order_release);
    }
    DeviceType::resetForTesting();
}

}  // namespace quelvo
