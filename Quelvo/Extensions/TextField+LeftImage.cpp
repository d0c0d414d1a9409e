/*
 * Gives a text field a permanent left image view, a square whose side is widthRatio(10), holding
 * the given image, which may be none.
 */
#include "Quelvo/Extensions/TextField+LeftImage.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/ui/ImageView.hpp"

namespace quelvo {

void setLeftImage(ui::TextField& textField, std::shared_ptr<const ui::Image> image) {
    auto imageView = std::make_shared<ui::ImageView>(ui::Rect{0, 0, widthRatio(10), widthRatio(10)});
    imageView->setImage(std::move(image));
    textField.setLeftView(imageView);
    textField.setLeftViewMode(ui::TextFieldViewMode::always);
}

}  // namespace quelvo
