/*
 * Builds small encoded images in memory for tests. testPixels makes an RGBA pattern; writePng and
 * writeJpeg pass packed rows to libpng and libjpeg, whose output is collected into a string;
 * encodePng and encodeJpeg join the two. pngWithTextChunks deflates a large text with zlib, frames
 * it as zTXt and iTXt chunks by hand, and splices them into a one-pixel PNG. An encoder failure
 * ends the process rather than returning an error.
 */
#include "tests/support/TestImages.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace testimages {

namespace {

// libpng's write callback: the io pointer is the std::string that writePng registers with
// png_set_write_fn, so each block of encoded bytes is appended to it in order.
void appendPngBytes(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// The inputs are the tests' own: a failure to write one is a broken test, not a case to handle.
void abortOnPngError(png_structp, png_const_charp message) {
    std::fprintf(stderr, "writing a test PNG failed: %s\n", message);
    std::abort();
}

// A chunk as a PNG file holds it: length, type, data, and the CRC of type and data.
std::string pngChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    // Writes a 32-bit value most significant byte first: 13 gives the bytes 0, 0, 0, 13.
    const auto bigEndian = [&](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) chunk += char(value >> shift);
    };
    bigEndian(uint32_t(data.size()));
    chunk.append(type).append(data);
    // The CRC starts 4 bytes in, after the length, so it covers only the type and the data.
    bigEndian(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4))));
    return chunk;
}

}  // namespace

std::vector<uint8_t> testPixels(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer halving puts the split at w / 2: for w = 3 only x = 0 is red, and for w = 1
            // no pixel is red, so the picture is all blue.
            bool left = x < w / 2;
            rgba.insert(rgba.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), uint8_t(left ? 255 : 128)});
        }
    return rgba;
}

std::string writePng(const PngSpec& spec) {
    std::string out;
    // The error handler aborts and never returns, so no setjmp recovery point is set up before the
    // calls below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, abortOnPngError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendPngBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(spec.width), png_uint_32(spec.height), spec.bitDepth, spec.colourType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Only whole triples become entries: 7 palette bytes give 2 entries and the last byte is
    // ignored.
    for (size_t i = 0; i + 2 < spec.palette.size(); i += 3)
        palette.push_back({png_byte(spec.palette[i]), png_byte(spec.palette[i + 1]), png_byte(spec.palette[i + 2])});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!spec.transparency.empty()) {
        // A palette image takes one alpha byte per entry. Any other colour type gets a single key
        // whose gray field is read big-endian from the first two bytes: 0x01 0x02 gives 258.
        if (spec.colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, reinterpret_cast<png_const_bytep>(spec.transparency.data()),
                         int(spec.transparency.size()), nullptr);
        } else {
            png_color_16 key{};
            key.gray = png_uint_16((uint8_t(spec.transparency[0]) << 8) | uint8_t(spec.transparency[1]));
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    // The row length comes from the data: a 2×2 8-bit RGBA image has 16 bytes, so each row is 8
    // bytes.
    const size_t stride = spec.rows.size() / size_t(spec.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < spec.height; ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<char*>(spec.rows.data())) + size_t(y) * stride);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string writeJpeg(int width, int height, int components, int colourSpace, const std::string& pixels) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // exits the test program on a failure
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = J_COLOR_SPACE(colourSpace);
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each scanline starts width × components bytes after the previous one: at width 4 with 4
        // components, row 2 starts at byte 32.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(pixels.data())) +
                       size_t(info.next_scanline) * size_t(width) * size_t(components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::string encodePng(int w, int h) {
    auto rgba = testPixels(w, h);
    return writePng({.width = w, .height = h, .colourType = PNG_COLOR_TYPE_RGBA, .rows = {rgba.begin(), rgba.end()}});
}

std::string encodeJpeg(int w, int h) {
    auto rgba = testPixels(w, h);
    return writeJpeg(w, h, 4, JCS_EXT_RGBA, {rgba.begin(), rgba.end()});
}

std::string pngWithTextChunks(int count) {
    const std::string text(8'000'000, 'a');
    uLongf size = compressBound(uLong(text.size()));
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  uLong(text.size()), Z_BEST_COMPRESSION) != Z_OK)
        std::abort();
    deflated.resize(size);
    // After the keyword: the compression method (zTXt); the compression flag and method, then an
    // empty language tag and translated keyword (iTXt).
    const std::string zTXt = pngChunk("zTXt", std::string("Comment\0\0", 9) + deflated);
    const std::string iTXt = pngChunk("iTXt", std::string("Comment\0\1\0\0\0", 12) + deflated);
    std::string chunks;
    // The chunks alternate starting with zTXt: a count of 3 gives zTXt, iTXt, zTXt.
    for (int i = 0; i < count; ++i) chunks += i % 2 == 0 ? zTXt : iTXt;
    std::string png = encodePng(1, 1);
    png.insert(png.find("IDAT") - 4, chunks);  // before the chunk's length
    return png;
}

}  // namespace testimages
