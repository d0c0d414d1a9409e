/*
 * Builds the cart count badge and sets its number. The badge starts hidden, and its corner radius
 * follows the screen height through heightRatio.
 */
#include "Quelvo/Extensions/Label+Badge.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/ui/Font.hpp"

#include <string>

namespace quelvo {

std::shared_ptr<ui::Label> makeBadgeLabel() {
    auto badge = std::make_shared<ui::Label>();
    badge->setHidden(true);
    badge->setTextColor(ui::Color::white());
    badge->setBackgroundColor(ui::Color::red());
    badge->layer().setCornerRadius(heightRatio(8));
    badge->setClipsToBounds(true);
    badge->setTextAlignment(ui::TextAlignment::center);
    badge->setFont(ui::Font::boldSystemFont(12));
    return badge;
}

void setBadgeNumber(ui::Label& badge, int64_t number) {
    // Zero and negative counts hide the badge and leave its old text in place.
    badge.setHidden(number < 1);
    if (number >= 1) badge.setText(std::to_string(number));
}

}  // namespace quelvo
