#include "platform/ui/ImageDecoder.hpp"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <png.h>

// Both libraries report a fatal error by longjmp. A function below that calls setjmp holds only
// plain C data, and libpng/libjpeg call back into nothing but the plain functions here, so a jump
// never skips a destructor: the library state's owner and the pixel buffer live in the caller.
// Each library call that can fail runs inside such a function; the jump target is set anew in each.

namespace ui {

namespace {

constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view jpegSignature("\xFF\xD8\xFF", 3);

// libjpeg's own working memory: enough for the coefficients of a progressive image at the pixel cap.
constexpr long jpegMemoryLimit = 256L << 20;
// A progressive JPEG may hold thousands of tiny scans, each a full pass of work.
constexpr int jpegMaxScans = 500;
// Deflate makes at most 1032 bytes of one (a 258-byte copy coded in two bits).
constexpr uint64_t deflateMaxExpansion = 1032;
// Every block of a Huffman-coded JPEG takes at least one bit (its DC difference, in the first scan
// that codes it).
constexpr uint64_t jpegMaxBlocksPerByte = 8;

// Decoded pixels up to this size are never refused for how few bytes the file holds: optimizers
// store a flat banner, tile or transparent overlay of this size in a few hundred bytes, well past
// the ratio below, and every other decoder shows them. 2048×2048 RGBA.
constexpr uint64_t pixelBytesAlwaysAffordable = 16u << 20;
// Above that, what the decoded pixels may take for each byte of the file: a few hundred bytes of a
// 1-bit PNG can otherwise claim tens of megabytes and inflate every row of it before the damage at
// its end shows. Only huge, nearly blank images are this compressible. Together the two rules hold a
// file under 1 KB to 16 MB of pixels.
constexpr uint64_t maxPixelBytesPerFileByte = 16384;

bool affordable(uint64_t width, uint64_t height, size_t fileBytes) {
    const uint64_t pixelBytes = width * height * 4;
    return pixelBytes <= pixelBytesAlwaysAffordable || pixelBytes <= maxPixelBytesPerFileByte * uint64_t(fileBytes);
}

bool fits(unsigned long width, unsigned long height) {
    return width > 0 && height > 0 && width <= unsigned(ImageDecoder::maxDimension) &&
           height <= unsigned(ImageDecoder::maxDimension) &&
           static_cast<long long>(width) * static_cast<long long>(height) <= ImageDecoder::maxPixels;
}

// ---- PNG

struct PngSource {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

void readPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) png_error(png, "unexpected end of data");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// Nothing is printed: the bytes came from outside and the caller only learns "no image".
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0} {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    PngSource source;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// The bytes of image data in the chunk list, or nothing when a chunk's declared length runs past
// the end of the file; libpng reads every chunk up to IEND, so a file refused here would fail there
// too, only later.
std::optional<uint64_t> pngImageDataBytes(std::string_view bytes) {
    const auto* data = reinterpret_cast<png_const_bytep>(bytes.data());
    uint64_t imageData = 0;
    for (size_t offset = pngSignature.size(); offset < bytes.size();) {
        const size_t left = bytes.size() - offset;
        if (left < 12) return std::nullopt;  // length, type and CRC
        const png_uint_32 length = png_get_uint_32(data + offset);
        if (length > PNG_UINT_31_MAX || length > left - 12) return std::nullopt;
        const std::string_view type = bytes.substr(offset + 4, 4);
        if (type == "IDAT") imageData += length;
        if (type == "IEND") break;
        offset += 12 + size_t(length);
    }
    return imageData;
}

struct PngLayout {
    png_uint_32 width;
    png_uint_32 height;
    int bitsPerPixel;  // as stored, before the transformations to RGBA
    int passes;
};

// Image data too short to inflate to the rows the header promises is damaged; it is refused before
// the pixels are allocated, so their memory is bounded by the file's size. Every pixel is stored in
// one pass or another, so this holds for interlaced images too.
bool imageDataCanFill(const PngLayout& layout, uint64_t imageDataBytes) {
    const uint64_t bits = uint64_t(layout.width) * layout.height * uint64_t(layout.bitsPerPixel);
    return bits / 8 <= deflateMaxExpansion * imageDataBytes;
}

// Reads up to the first image data and asks for 8-bit RGBA rows; false for damage or a size
// beyond the limits.
bool readPngHeader(PngReader& reader, PngLayout* layout) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader.source, readPngBytes);
    png_set_user_limits(png, ImageDecoder::maxDimension, ImageDecoder::maxDimension);
    // The decoder uses no text, colour profile, suggested palette or other ancillary chunk, so libpng
    // passes over every chunk but IHDR, PLTE, tRNS, IDAT and IEND, before the image data and after
    // it, without copying or inflating it: a zTXt chunk of a few KB inflates to megabytes. As no
    // chunk is kept or inflated, libpng's limits on chunk memory and on kept chunks are not needed.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    layout->width = png_get_image_width(png, info);
    layout->height = png_get_image_height(png, info);
    if (!fits(layout->width, layout->height)) return false;
    layout->bitsPerPixel = png_get_bit_depth(png, info) * png_get_channels(png, info);
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency chunk to alpha
    png_set_strip_16(png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    layout->passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == size_t(layout->width) * 4;
}

bool readPngRows(PngReader& reader, const PngLayout* layout, unsigned char* rgba) {
    png_structp png = reader.png;
    if (setjmp(png_jmpbuf(png))) return false;
    const size_t stride = size_t(layout->width) * 4;
    // Interlaced images refine the same rows on every pass.
    for (int pass = 0; pass < layout->passes; ++pass)
        for (png_uint_32 y = 0; y < layout->height; ++y) png_read_row(png, rgba + y * stride, nullptr);
    png_read_end(png, nullptr);
    return true;
}

std::optional<ImageDecoder::Pixels> decodePng(std::string_view bytes) {
    const auto imageData = pngImageDataBytes(bytes);
    if (!imageData) return std::nullopt;
    PngReader reader(bytes);
    if (!reader.png || !reader.info) return std::nullopt;
    PngLayout layout{};
    if (!readPngHeader(reader, &layout) || !imageDataCanFill(layout, *imageData) ||
        !affordable(layout.width, layout.height, bytes.size()))
        return std::nullopt;
    std::vector<uint8_t> rgba(size_t(layout.width) * layout.height * 4);
    if (!readPngRows(reader, &layout, rgba.data())) return std::nullopt;
    return ImageDecoder::Pixels{int(layout.width), int(layout.height), std::move(rgba)};
}

// ---- JPEG

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it points to the whole
    std::jmp_buf jump;
};

void jpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

// Nothing is printed; data that ends before the image does is damaged, not an image to fill with grey.
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) jpegError(info);
}

void jpegProgress(j_common_ptr info) {
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > jpegMaxScans)
        jpegError(info);
}

class JpegReader {
public:
    JpegReader() {
        decompress.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jpegError;
        errors.manager.emit_message = jpegMessage;
        progress.progress_monitor = jpegProgress;
    }
    ~JpegReader() { jpeg_destroy_decompress(&decompress); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    jpeg_decompress_struct decompress{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
};

// Scan data too short to code every block the frame declares is damaged; it is refused before
// libjpeg's buffers and the pixels are sized from the header. An arithmetic-coded image may be
// denser, yet is held to the same floor: its decoder reads zeros past the end of the data by design,
// so nothing else would bound what a few bytes of it claim.
bool scanDataCanFill(j_decompress_ptr info) {
    uint64_t blocks = 0;
    for (int c = 0; c < info->num_components; ++c)
        blocks += uint64_t(info->comp_info[c].width_in_blocks) * info->comp_info[c].height_in_blocks;
    return blocks <= jpegMaxBlocksPerByte * info->src->bytes_in_buffer;
}

// Reads the header and checks the size before libjpeg sets up any decoding state for the pixels.
bool readJpegHeader(JpegReader& reader, std::string_view bytes) {
    j_decompress_ptr info = &reader.decompress;
    if (setjmp(reader.errors.jump)) return false;
    jpeg_create_decompress(info);
    info->mem->max_memory_to_use = jpegMemoryLimit;
    info->progress = &reader.progress;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    if (!fits(info->image_width, info->image_height) || !scanDataCanFill(info) ||
        !affordable(info->image_width, info->image_height, bytes.size()))
        return false;
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    return true;
}

bool readJpegRows(JpegReader& reader, unsigned char* rgba) {
    j_decompress_ptr info = &reader.decompress;
    if (setjmp(reader.errors.jump)) return false;
    jpeg_start_decompress(info);
    if (info->output_width != info->image_width || info->output_height != info->image_height ||
        info->output_components != 4)
        return false;
    const size_t stride = size_t(info->output_width) * 4;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = rgba + info->output_scanline * stride;
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    // The pixels are complete; what follows the last scan (normally only the end marker) is not read.
    return true;
}

// Adobe's CMYK JPEGs store the inks inverted (255 is no ink).
void cmykToRGBA(std::vector<uint8_t>& pixels, bool inverted) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned k = inverted ? pixels[i + 3] : 255u - pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? pixels[i + c] : 255u - pixels[i + c];
            pixels[i + c] = uint8_t(ink * k / 255);
        }
        pixels[i + 3] = 255;
    }
}

std::optional<ImageDecoder::Pixels> decodeJpeg(std::string_view bytes) {
    JpegReader reader;
    if (!readJpegHeader(reader, bytes)) return std::nullopt;
    const int width = int(reader.decompress.image_width);
    const int height = int(reader.decompress.image_height);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    if (!readJpegRows(reader, rgba.data())) return std::nullopt;
    if (reader.decompress.out_color_space == JCS_CMYK) cmykToRGBA(rgba, reader.decompress.saw_Adobe_marker);
    return ImageDecoder::Pixels{width, height, std::move(rgba)};
}

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<ImageDecoder::Pixels> ImageDecoder::decode(std::string_view bytes) {
    try {
        if (startsWith(bytes, pngSignature)) return decodePng(bytes);
        if (startsWith(bytes, jpegSignature)) return decodeJpeg(bytes);
    } catch (const std::bad_alloc&) {
        // Within the caps, yet more than this process can hold just now.
    }
    return std::nullopt;
}

}  // namespace ui
