#pragma once

#include "platform/ui/Control.hpp"

#include <functional>
#include <memory>

namespace quelvo {

// A callback that runs a member function of a screen or view while that owner exists: it holds
// the owner weakly, as every control's callback does, and does nothing once the owner is gone.
template <typename Owner>
std::function<void()> weakAction(Owner& owner, void (Owner::*action)()) {
    auto weak = owner.weak_from_this();
    return [weak, action] {
        if (auto base = weak.lock()) (static_cast<Owner&>(*base).*action)();
    };
}

// Target-action: the control's events run the owner's member function.
template <typename Owner>
void addTarget(ui::Control& control, ui::ControlEvent event, Owner& owner, void (Owner::*action)()) {
    control.addTarget(event, weakAction(owner, action));
}

}  // namespace quelvo
