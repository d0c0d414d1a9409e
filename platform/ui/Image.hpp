#pragma once

#include "platform/ui/Geometry.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Bundle;

// An immutable picture: a size in points, a scale (pixels per point) and, when decoded, its
// pixels as 8-bit RGBA rows. Held as std::shared_ptr<const Image>.
class Image {
public:
    // Template images are drawn in the tint colour of the view showing them, keeping only their alpha.
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    // The empty image: no size, no pixels.
    Image() = default;
    // An image of a size with no pixels.
    explicit Image(Size size, double scale = 1);
    // Decoded pixels, `pixelWidth * pixelHeight * 4` bytes.
    Image(int pixelWidth, int pixelHeight, std::vector<uint8_t> rgba, double scale = 1, std::string name = {});

    // The image of that name in the bundle (the main bundle when none is given): the name as
    // given or with ".png", or its @2x/@3x variant. None when the bundle has no such image.
    static std::shared_ptr<const Image> named(std::string_view name);
    static std::shared_ptr<const Image> named(std::string_view name, const Bundle& bundle);
    // Decodes PNG or JPEG bytes; none for anything else, for damaged data and for images too large to hold.
    static std::shared_ptr<const Image> fromData(std::string_view bytes, double scale = 1);

    Size size() const { return size_; }
    double scale() const { return scale_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Empty when the image holds no pixels.
    const std::vector<uint8_t>& pixels() const;
    // The RGBA bytes of one pixel; zeros outside the image or when there are no pixels.
    std::array<uint8_t, 4> pixel(int x, int y) const;
    // The name it was loaded by; empty for decoded bytes.
    const std::string& name() const { return name_; }

    RenderingMode renderingMode() const { return renderingMode_; }
    // The same picture drawn in another mode; shares the pixels.
    std::shared_ptr<const Image> withRenderingMode(RenderingMode mode) const;

private:
    static std::shared_ptr<const Image> decode(std::string_view bytes, double scale, std::string name);

    Size size_;
    double scale_ = 1;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::shared_ptr<const std::vector<uint8_t>> pixels_;
    std::string name_;
    RenderingMode renderingMode_ = RenderingMode::automatic;
};

// What an image holds in memory, its pixels above all: its cost in a foundation::Cache.
std::size_t cacheCost(const Image& image);

}  // namespace ui
