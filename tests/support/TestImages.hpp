#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small pictures encoded on the spot, so each test shows the pixels it starts from.
namespace testimages {

// A w×h RGBA picture: opaque red on the left half, half-transparent blue on the right.
std::vector<uint8_t> testPixels(int w, int h);

// testPixels(w, h) as an 8-bit RGBA PNG, and as a JPEG (lossy, alpha dropped).
std::string encodePng(int w, int h);
std::string encodeJpeg(int w, int h);

// A PNG of any colour type and bit depth; `rows` are the packed rows in that format, without
// filter bytes. `palette` holds RGB triples, `transparency` the tRNS chunk as written.
struct PngSpec {
    int width = 0;
    int height = 0;
    int colourType = 0;
    int bitDepth = 8;
    bool interlaced = false;
    std::string rows = {};
    std::string palette = {};
    std::string transparency = {};
};
std::string writePng(const PngSpec& spec);

// A JPEG from `components` bytes per pixel in libjpeg's colour space `colourSpace`.
std::string writeJpeg(int width, int height, int components, int colourSpace, const std::string& pixels);

// encodePng(1, 1) with `count` compressed text chunks before its image data, zTXt and iTXt in turn,
// each of about 8 KB that inflates to 8,000,000 bytes.
std::string pngWithTextChunks(int count);

}  // namespace testimages
