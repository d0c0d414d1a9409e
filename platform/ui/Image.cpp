/*
 * An image is either a sized placeholder or a decoded RGBA pixel buffer, whose size in points is
 * its pixel size divided by its scale. A named lookup tries files in a bundle and returns the
 * first that decodes. Rendering-mode copies share the pixel buffer.
 */
#include "platform/ui/Image.hpp"

#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageDecoder.hpp"

#include <fstream>
#include <iterator>

namespace ui {

namespace {

// Lets pixels() return a reference even when an image has no buffer.
const std::vector<uint8_t> noPixels;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

Image::Image(Size size, double scale) : size_(size), scale_(scale > 0 ? scale : 1) {}

Image::Image(int pixelWidth, int pixelHeight, std::vector<uint8_t> rgba, double scale, std::string name)
    : scale_(scale > 0 ? scale : 1), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), name_(std::move(name)) {
    // Example: 300 by 150 pixels at scale 3 is 100 by 50 points; a scale of 0 or below counts as
    // 1.
    size_ = {pixelWidth / scale_, pixelHeight / scale_};
    // A buffer of any other length is dropped: the image keeps its dimensions but has no pixels.
    if (rgba.size() == size_t(pixelWidth) * size_t(pixelHeight) * 4)
        pixels_ = std::make_shared<const std::vector<uint8_t>>(std::move(rgba));
}

const std::vector<uint8_t>& Image::pixels() const { return pixels_ ? *pixels_ : noPixels; }

// Counts capacity rather than size, so reserved but unused bytes are charged too.
std::size_t cacheCost(const Image& image) { return sizeof(Image) + image.pixels().capacity() + image.name().capacity(); }

std::array<uint8_t, 4> Image::pixel(int x, int y) const {
    // Outside the image, or with no buffer, the result is all zeros.
    if (!pixels_ || x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return {};
    // Pixels are stored row by row, four bytes each: (2, 1) in an image 4 pixels wide starts at
    // byte (1 * 4 + 2) * 4 = 24.
    const uint8_t* p = pixels_->data() + (size_t(y) * size_t(pixelWidth_) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<const Image> Image::withRenderingMode(RenderingMode mode) const {
    auto copy = std::make_shared<Image>(*this);
    copy->renderingMode_ = mode;
    return copy;
}

std::shared_ptr<const Image> Image::fromData(std::string_view bytes, double scale) { return decode(bytes, scale, {}); }

std::shared_ptr<const Image> Image::decode(std::string_view bytes, double scale, std::string name) {
    auto decoded = ImageDecoder::decode(bytes);
    if (!decoded) return nullptr;
    return std::make_shared<const Image>(decoded->width, decoded->height, std::move(decoded->rgba), scale,
                                         std::move(name));
}

std::shared_ptr<const Image> Image::named(std::string_view name) { return named(name, Bundle::main()); }

std::shared_ptr<const Image> Image::named(std::string_view name, const Bundle& bundle) {
    if (name.empty()) return nullptr;
    struct Candidate {
        std::string file;
        double scale;
    };
    std::vector<Candidate> candidates;
    std::string base(name);
    if (endsWith(base, ".png") || endsWith(base, ".jpg") || endsWith(base, ".jpeg")) {
        candidates.push_back({base, 1});
        base = base.substr(0, base.rfind('.'));
    }
    candidates.push_back({base + ".png", 1});
    candidates.push_back({base + "@3x.png", 3});
    candidates.push_back({base + "@2x.png", 2});
    for (const auto& candidate : candidates) {
        auto path = bundle.path(candidate.file, "");
        // A missing file, or one that does not decode, moves the search on to the next candidate.
        if (!path) continue;
        std::ifstream file(*path, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (auto image = decode(bytes, candidate.scale, std::string(name))) return image;
    }
    return nullptr;
}

}  // namespace ui
