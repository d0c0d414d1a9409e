#pragma once

#include <memory>

#include "platform/ui/Color.hpp"

namespace quelvo {

// The module's palette. Each colour is made on first read and then the same object is returned
// for the life of the process; nothing else builds colours from components.
struct Colors {
    static const std::shared_ptr<const ui::Color>& white();
    static const std::shared_ptr<const ui::Color>& black();
    static const std::shared_ptr<const ui::Color>& mainColor();
    static const std::shared_ptr<const ui::Color>& backgroundDialogColor();
    static const std::shared_ptr<const ui::Color>& colorSilverGround();
    static const std::shared_ptr<const ui::Color>& normalTextColor();
    static const std::shared_ptr<const ui::Color>& authenticateColor();
    static const std::shared_ptr<const ui::Color>& priceColor();
    static const std::shared_ptr<const ui::Color>& customGaryColor();
    static const std::shared_ptr<const ui::Color>& customGreenColor();
    static const std::shared_ptr<const ui::Color>& tomato();
    static const std::shared_ptr<const ui::Color>& colorD7FAE0();
    static const std::shared_ptr<const ui::Color>& color00AB56();
};

}  // namespace quelvo
