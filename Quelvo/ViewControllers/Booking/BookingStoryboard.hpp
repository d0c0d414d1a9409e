#pragma once

#include <memory>
#include <string>

#include "platform/ui/Storyboard.hpp"

namespace ui {
class ViewController;
}

namespace quelvo {

// The storyboard "Booking" of the host app's bundle, from which every booking screen is made by
// its class name, and the way the booking screens open each other.
class BookingStoryboard {
public:
    static constexpr const char* name = "Booking";

    BookingStoryboard() = delete;

    // Makes the booking screens and cells known to the storyboard and nibs by their class names.
    // The host calls it before it makes the booking home; calling it again changes nothing.
    static void registerClasses();

    // A new screen of the scene, or none when the scene is not of class T. A scene the storyboard
    // lacks stops the process.
    template <typename T>
    static std::shared_ptr<T> instantiate(const std::string& identifier) {
        registerClassesOnce();
        return std::dynamic_pointer_cast<T>(ui::Storyboard(name).instantiateViewController(identifier));
    }

    // The booking pickers and the room detail: over the whole screen, sliding up, animated; the
    // presenting screen stays underneath.
    static void presentModally(ui::ViewController& presenter, const std::shared_ptr<ui::ViewController>& screen);
    // Pushed, animated, on the navigation stack of `from`; nothing without a screen or a stack.
    static void push(ui::ViewController& from, const std::shared_ptr<ui::ViewController>& screen);

private:
    static void registerClassesOnce();
};

}  // namespace quelvo
