#pragma once

#include "platform/ui/View.hpp"

#include <cstdint>
#include <memory>

namespace ui {

// The one process-wide progress overlay: a spinning ring without text in a light rounded box in the
// middle of the key window, with no dimming mask. It takes no touches itself: whatever it covers
// stays usable unless its owner locks it. It fades in and out over fadeDuration on the main
// loop's clock; it is visible (to people and to the driver) from show() to dismiss(), and leaves
// the window when the fade out ends.
class ProgressHUD : public View {
public:
    static constexpr double fadeDuration = 0.15;
    static constexpr double minimumSide = 50;
    static constexpr double cornerRadius = 14;

    static void show();
    static void dismiss();
    static bool isVisible();
    // The overlay's view.
    static const std::shared_ptr<ProgressHUD>& shared();

    ProgressHUD();

private:
    void place();

    std::shared_ptr<View> ring_;
    bool visible_ = false;
    // Each dismissal's fade-out removes the view only when no show came after it.
    uint64_t generation_ = 0;
};

}  // namespace ui
