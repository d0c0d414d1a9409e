/*
 * Each call builds a new view: a white card whose layer rounds its corners to 15 and masks its
 * content, or a dimming layer that opts out of autoresizing constraints for explicit layout.
 */
#include "Quelvo/Views/PopupViews.hpp"

#include "Quelvo/Commons/Colors.hpp"

namespace quelvo {

std::shared_ptr<ui::View> makePopupCard() {
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(Colors::white());
    card->layer().setCornerRadius(15);
    card->layer().setMasksToBounds(true);
    return card;
}

std::shared_ptr<ui::View> makeDimmedBackground() {
    auto dimmed = std::make_shared<ui::View>();
    dimmed->setTranslatesAutoresizingMaskIntoConstraints(false);
    dimmed->setBackgroundColor(ui::Color::black()->withAlphaComponent(0.3));
    return dimmed;
}

}  // namespace quelvo
