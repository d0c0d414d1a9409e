#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// Turns PNG or JPEG bytes into 8-bit RGBA rows. The bytes are treated as hostile: the size in the
// header is checked against the limits, and against what the compressed bytes can fill, before any
// pixel memory is allocated; a PNG's chunk lengths are checked against the bytes before libpng reads
// them, and the chunks the decoder does not use are skipped unread; libjpeg's own limits bound what
// one table or scan may take; and damaged data gives nothing.
class ImageDecoder {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // width * height * 4 bytes
    };

    // Beyond these a decoded image would take more memory than any screen of the module needs.
    static constexpr int maxDimension = 16384;
    static constexpr long long maxPixels = 40'000'000;

    // The format is told by the first bytes; anything but PNG and JPEG gives nothing.
    static std::optional<Pixels> decode(std::string_view bytes);
};

}  // namespace ui
