/*
 * Reads and writes a button's image scaling as a plain integer, passing the enumeration's value
 * straight through in both directions.
 */
#include "Quelvo/Extensions/Button+ImageContentMode.hpp"

namespace quelvo {

int imageContentMode(const ui::Button& button) {
    const auto& imageView = button.imageView();
    return imageView ? static_cast<int>(imageView->contentMode()) : 0;
}

void setImageContentMode(ui::Button& button, int rawValue) {
    if (const auto& imageView = button.imageView()) imageView->setContentMode(static_cast<ui::ContentMode>(rawValue));
}

}  // namespace quelvo
