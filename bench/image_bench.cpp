// Decoding what the module shows (its own bundle's PNGs, a photo-sized PNG and JPEG), a tiny PNG
// behind many compressed text chunks, and refusing the hostile files of the image tests, each under 1 KB.
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageDecoder.hpp"
#include "tests/support/TestImages.hpp"

#include <benchmark/benchmark.h>

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 1024×768 picture with gradients and noise, so it compresses about as a photo does.
std::vector<uint8_t> photoPixels() {
    std::vector<uint8_t> rgba;
    uint32_t noise = 12345;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            noise = noise * 1103515245u + 12345u;
            const auto grain = uint8_t((noise >> 16) & 0x1F);
            rgba.insert(rgba.end(), {uint8_t(x / 4 + grain), uint8_t(y / 3 + grain), uint8_t(128 + grain), 255});
        }
    return rgba;
}

void decodeAll(benchmark::State& state, const std::vector<std::string>& files) {
    int64_t bytes = 0;
    for (auto _ : state)
        for (const auto& file : files) {
            benchmark::DoNotOptimize(ui::ImageDecoder::decode(file));
            bytes += int64_t(file.size());
        }
    state.SetBytesProcessed(bytes);
}

void BM_DecodePhotoPng(benchmark::State& state) {
    const auto rgba = photoPixels();
    decodeAll(state, {testimages::writePng(
                         {.width = 1024, .height = 768, .colourType = PNG_COLOR_TYPE_RGBA, .rows = {rgba.begin(), rgba.end()}})});
}
BENCHMARK(BM_DecodePhotoPng)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoJpeg(benchmark::State& state) {
    const auto rgba = photoPixels();
    decodeAll(state, {testimages::writeJpeg(1024, 768, 4, JCS_EXT_RGBA, {rgba.begin(), rgba.end()})});
}
BENCHMARK(BM_DecodePhotoJpeg)->Unit(benchmark::kMillisecond);

// Every image in the module's and the host's bundles.
void BM_DecodeBundleImages(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ui::Bundle::resourcesDirectory()))
        if (entry.path().extension() == ".png") files.push_back(readFile(entry.path()));
    state.counters["images"] = double(files.size());
    decodeAll(state, files);
}
BENCHMARK(BM_DecodeBundleImages)->Unit(benchmark::kMillisecond);

// A 1×1 PNG behind so many zTXt and iTXt chunks, each inflating to 8 MB.
void BM_DecodeBehindTextChunks(benchmark::State& state) {
    decodeAll(state, {testimages::pngWithTextChunks(int(state.range(0)))});
}
BENCHMARK(BM_DecodeBehindTextChunks)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RefuseHostileFiles(benchmark::State& state) {
    std::vector<std::string> files;
    // The folders below hold valid pictures.
    for (const auto& entry : fs::directory_iterator(fs::path(QUELVO_TEST_FIXTURES) / "images"))
        if (entry.is_regular_file()) files.push_back(readFile(entry.path()));
    state.counters["files"] = double(files.size());
    decodeAll(state, files);
}
BENCHMARK(BM_RefuseHostileFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
