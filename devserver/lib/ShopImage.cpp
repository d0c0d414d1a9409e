/*
 * Builds a PNG in memory from scratch. shopImagePNG draws the pixel rows, zlibStored wraps them in
 * a zlib stream without compression, and putChunk frames the IHDR, IDAT and IEND chunks after the
 * signature, each with its length and CRC-32. putBigEndian writes the PNG lengths, dimensions and
 * checksums in network order. crc32 builds its lookup table once, on its first call.
 */
#include "devserver/lib/ShopImage.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace devserver {

namespace {

uint32_t crc32(const std::string& bytes) {
    static const auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Table-driven reflected CRC: each of the 256 byte values gets its remainder computed
            // bit by bit, once.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The CRC covers the four type bytes and the data but not the length, which is why the typed
// string is built first.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks: the pictures are small, compression buys nothing here.
std::string zlibStored(const std::string& data) {
    std::string out = "\x78\x01";
    size_t offset = 0;
    do {
        // A stored block holds at most 65535 bytes, so the 76960 pixel bytes of a 160×160 picture
        // go out as 65535 and then 11425. The do-while still writes one final empty block when
        // data is empty.
        size_t size = std::min<size_t>(65535, data.size() - offset);
        bool last = offset + size == data.size();
        // Block header: 1 marks the final block, and both values select a stored block. LEN and
        // then its complement NLEN follow, low byte first.
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(size & 0xFF);
        out += static_cast<char>(size >> 8);
        out += static_cast<char>(~size & 0xFF);
        out += static_cast<char>((~size >> 8) & 0xFF);
        out.append(data, offset, size);
        offset += size;
    } while (offset < data.size());
    // Adler-32 of the uncompressed bytes, which closes the zlib stream in big-endian order.
    uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string shopImagePNG(const std::string& path) {
    static const std::array<std::array<int, 3>, 8> palette = {{{{220, 76, 70}},
                                                                {{46, 134, 193}},
                                                                {{39, 174, 96}},
                                                                {{243, 156, 18}},
                                                                {{142, 68, 173}},
                                                                {{22, 160, 133}},
                                                                {{211, 84, 0}},
                                                                {{52, 73, 94}}}};
    // std::hash is implementation-defined, so a path keeps its colour within one build but may get
    // a different one with another standard library.
    const auto& colour = palette[std::hash<std::string>{}(path) % palette.size()];
    bool banner = path.find("/banner-") != std::string::npos;
    int width = banner ? 360 : 160;
    int height = banner ? 150 : 160;

    std::string pixels;
    // Each row is a filter byte followed by three bytes per pixel: 150 × (1 + 360 × 3) = 162150
    // bytes for a banner.
    pixels.reserve(static_cast<size_t>(height) * (1 + width * 3));
    for (int y = 0; y < height; ++y) {
        pixels += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            // Darker towards the bottom, with a light disc in the middle.
            double shade = 0.7 + 0.3 * (1.0 - static_cast<double>(y) / height);
            // The disc is centred, and its radius is a third of the height: 53 for square
            // pictures, 50 for banners.
            int dx = x - width / 2, dy = y - height / 2, radius = height / 3;
            bool disc = dx * dx + dy * dy <= radius * radius;
            for (int channel : colour) {
                double value = channel * shade;
                // Blends 40% of the shaded colour with 60% white. A channel times a shade of at
                // most 1 never exceeds 255, so the int fits in a byte.
                if (disc) value = value * 0.4 + 255 * 0.6;
                pixels += static_cast<char>(static_cast<int>(value));
            }
        }
    }

    std::string header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(pixels));
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace devserver
