#pragma once

#include "platform/ui/Image.hpp"
#include "platform/ui/View.hpp"

namespace ui {

// Shows an image within its bounds as its content mode says; its natural size is the image's.
// Takes no touches by default.
class ImageView : public View {
public:
    explicit ImageView(std::shared_ptr<const Image> image = nullptr);
    explicit ImageView(const Rect& frame);

    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const Image> image);

    // What is drawn: the image itself, or for a template image its alpha filled with the tint colour.
    std::shared_ptr<const Image> displayedImage() const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    std::string debugText() const override;

private:
    std::shared_ptr<const Image> image_;
};

}  // namespace ui
