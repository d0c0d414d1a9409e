/*
 * Holds a shared image, sizes itself to it and, for template images, makes a tinted copy to draw.
 * setImage invalidates the intrinsic size only when the size changes; intrinsicContentSize and
 * sizeThatFits read that size from the image.
 */
#include "platform/ui/ImageView.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

ImageView::ImageView(std::shared_ptr<const Image> image) : image_(std::move(image)) {
    setUserInteractionEnabled(false);
    if (image_) setFrame({{0, 0}, image_->size()});
}

ImageView::ImageView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

void ImageView::setImage(std::shared_ptr<const Image> image) {
    if (image == image_) return;
    // A change to or from no image counts as a resize even when the sizes are equal.
    bool resized = !image || !image_ || image->size() != image_->size();
    image_ = std::move(image);
    if (resized) invalidateIntrinsicContentSize();
}

std::shared_ptr<const Image> ImageView::displayedImage() const {
    // Anything but a template image with pixels is drawn as it is, with no copy made.
    if (!image_ || image_->renderingMode() != Image::RenderingMode::alwaysTemplate || image_->pixels().empty())
        return image_;
    auto tint = tintColor();
    // Tint components are clamped to 0–1 and rounded to bytes: a component of 0.5 becomes
    // lround(127.5) = 128.
    auto channel = [](double value) { return uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    const uint8_t r = channel(tint->redComponent()), g = channel(tint->greenComponent()),
                  b = channel(tint->blueComponent());
    std::vector<uint8_t> tinted(image_->pixels());
    for (size_t i = 0; i < tinted.size(); i += 4) {
        tinted[i] = r;
        tinted[i + 1] = g;
        tinted[i + 2] = b;
        // Only the alpha survives, scaled by the tint's alpha: 200 under a tint alpha of 0.5
        // becomes 100.
        tinted[i + 3] = uint8_t(std::lround(tinted[i + 3] * std::clamp(tint->alphaComponent(), 0.0, 1.0)));
    }
    return std::make_shared<const Image>(image_->pixelWidth(), image_->pixelHeight(), std::move(tinted),
                                         image_->scale(), image_->name());
}

Size ImageView::intrinsicContentSize() const {
    return image_ ? image_->size() : Size{noIntrinsicMetric, noIntrinsicMetric};
}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : frame().size; }

std::string ImageView::debugText() const { return image_ ? image_->name() : std::string(); }

}  // namespace ui

