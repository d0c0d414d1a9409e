#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

#include <jpeglib.h>
#include <png.h>

#include "tests/support/TestImages.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define QUELVO_COUNTS_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVO_COUNTS_HEAP 1
#endif
#endif

#ifdef QUELVO_COUNTS_HEAP
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* p);
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace {

namespace fs = std::filesystem;
using testimages::encodeJpeg;
using testimages::encodePng;
using ui::Image;
using Pixel = std::array<uint8_t, 4>;

std::string fixture(const std::string& name) {
    std::ifstream file(fs::path(QUELVO_TEST_FIXTURES) / "images" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

#ifdef QUELVO_COUNTS_HEAP
std::atomic<bool> countingHeap{false};
std::atomic<long long> liveHeap{0};
std::atomic<long long> peakHeap{0};
std::atomic<long long> allocatedHeap{0};

void countMalloc(const volatile void*, size_t size) {
    if (!countingHeap) return;
    allocatedHeap += static_cast<long long>(size);
    const long long now = liveHeap += static_cast<long long>(size);
    long long peak = peakHeap;
    while (now > peak && !peakHeap.compare_exchange_weak(peak, now)) {
    }
}

void countFree(const volatile void* p) {
    if (countingHeap && p && __sanitizer_get_ownership(p))
        liveHeap -= static_cast<long long>(__sanitizer_get_allocated_size(p));
}
#endif

struct HeapUse {
    long long peak;       // the most held at once
    long long allocated;  // every allocation added up: the memory work done, freed or not
};

// What `run` takes of the heap, counted through the address sanitizer's allocation hooks; nothing
// where the build has no sanitizer to count with.
std::optional<HeapUse> heapUseOf(const std::function<void()>& run) {
#ifdef QUELVO_COUNTS_HEAP
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree) != 0;
    if (hooked) {
        liveHeap = 0;
        peakHeap = 0;
        allocatedHeap = 0;
        countingHeap = true;
        run();
        countingHeap = false;
        return HeapUse{peakHeap.load(), allocatedHeap.load()};
    }
#endif
    run();
    return std::nullopt;
}

// A bundle folder inside a fresh temporary folder.
class TempBundle {
public:
    TempBundle() {
        std::string pattern = (fs::temp_directory_path() / "bundle-XXXXXX").string();
        root = mkdtemp(pattern.data());
        path = root / "Test.bundle";
        fs::create_directory(path);
    }
    ~TempBundle() { fs::remove_all(root); }
    void write(const std::string& file, const std::string& bytes) const {
        std::ofstream(path / file, std::ios::binary) << bytes;
    }
    fs::path root;
    fs::path path;
};

TEST(Images, DecodesPngAndJpegAndRefusesEverythingElse) {
    auto png = Image::fromData(encodePng(6, 4));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), (ui::Size{6, 4}));
    EXPECT_EQ(png->pixel(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(png->pixel(5, 3), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(png->pixel(6, 0), (Pixel{})) << "outside the image";
    EXPECT_TRUE(Image::fromData(encodePng(6, 4) + "bytes after the end chunk")) << "are not read";

    auto jpeg = Image::fromData(encodeJpeg(16, 8), 2);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), (ui::Size{8, 4})) << "points are pixels over the scale";
    EXPECT_GT(jpeg->pixel(1, 1)[0], 200);  // lossy, but still red
    EXPECT_EQ(jpeg->pixel(1, 1)[3], 255);

    std::string truncated = encodePng(6, 4);
    truncated.resize(truncated.size() / 2);
    std::string truncatedJpeg = encodeJpeg(16, 8);
    truncatedJpeg.resize(truncatedJpeg.size() / 2);
    std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    // A PNG header claiming 8000 × 8000 pixels, with nothing behind it.
    std::string huge = encodePng(1, 1);
    huge[16] = 0, huge[17] = 0, huge[18] = 0x1F, huge[19] = 0x40;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x1F, huge[23] = 0x40;
    // A JPEG frame header claiming 65535 × 65535 pixels.
    std::string hugeJpeg = encodeJpeg(16, 8);
    size_t frame = hugeJpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    hugeJpeg.replace(frame + 5, 4, "\xFF\xFF\xFF\xFF");
    const std::pair<const char*, std::string> refused[] = {
        {"empty", ""},           {"text", "not an image at all"}, {"truncated", truncated},
        {"truncated jpeg", truncatedJpeg}, {"gif", gif},          {"huge", huge},
        {"huge jpeg", hugeJpeg}};
    for (const auto& [name, bytes] : refused) EXPECT_EQ(Image::fromData(bytes), nullptr) << name;
}

// Files that broke the earlier decoder, each under 1 KB: none may give an image, crash or hold more
// than 24 MB of heap, whatever its header claims (up to 16 MB of pixels may be filled before damage
// shows, however small the file).
TEST(Images, HostileFilesGiveNoImage) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* file : {
             // SOI, then a Huffman table cut off after two counts of 255: the counts already pass 256.
             "huffman-counts-overflow.jpg",
             // A 1×1 PNG whose only IDAT chunk is empty.
             "empty-first-idat.png",
             // 240 bytes, 24×24: a deflate stream that never ends, every two bits a 258-byte copy, so it
             // inflates as far as the input lasts (and forever for a reader that pads with zeros).
             "endless-deflate.png",
             // A 1×1 PNG, then a tEXt chunk declaring 2^31-1 bytes of which the file holds 15.
             "huge-text-chunk.png",
             // 6324×6324 RGBA in 129 bytes: the IDAT inflates to two rows.
             "huge-png-little-data.png",
             // A grey baseline JPEG of 6324×6324 whose tables code a block in two bits, with two
             // bytes of scan data (8 of its 625,681 blocks) before the end marker.
             "huge-jpeg-little-data.jpg",
         })
        files.emplace_back(file, fixture(file));

    // The other chunks that libpng reads whole before looking at them.
    const std::string text = fixture("huge-text-chunk.png");
    for (const char* kind : {"zTXt", "iTXt", "sPLT"})
        files.emplace_back(kind, std::string(text).replace(text.find("tEXt"), 4, kind));

    // The same JPEG as a progressive image (its first scan the DC of every block, one bit each), and
    // arithmetic-coded, whose decoder reads zeros past the end of the data without a word.
    const std::string jpeg = fixture("huge-jpeg-little-data.jpg");
    const size_t frame = jpeg.find("\xFF\xC0");
    const size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);
    std::string progressive = jpeg;
    progressive[frame + 1] = '\xC2';
    progressive[scan + 8] = 0;  // the scan ends at the DC coefficient
    std::string arithmetic = jpeg;
    arithmetic[frame + 1] = '\xC9';
    files.emplace_back("progressive", progressive);
    files.emplace_back("arithmetic", arithmetic);

    // 1-bit rows inflate up to 1032:1 and then 32:1 into RGBA: a sound stream of 16 MB of pixels
    // whose end chunk is cut off.
    const std::string blank = testimages::writePng({.width = 2048, .height = 2048, .colourType = PNG_COLOR_TYPE_GRAY,
                                                    .bitDepth = 1, .rows = std::string(2048 * 256, '\0')});
    files.emplace_back("1-bit, cut short", blank.substr(0, blank.size() - 12));

    for (const auto& [name, bytes] : files) {
        ASSERT_FALSE(bytes.empty()) << name;
        ASSERT_LT(bytes.size(), 1024u) << name;
        std::shared_ptr<const Image> image;
        const std::string_view data = bytes;
        const auto heap = heapUseOf([&] { image = Image::fromData(data); });
        EXPECT_EQ(image, nullptr) << name;
        if (heap) {
            EXPECT_LT(heap->peak, 24 << 20) << name;
        }
    }
}

// The decoder uses no text, so compressed text chunks cost their own bytes and little more: libpng
// would inflate each to 8 MB and keep it. Time is for the benchmark to show; the bytes allocated in
// all show the work (2 GB for 200 such chunks, had they been inflated).
TEST(Images, TextChunksAreSkippedUninflated) {
    for (int chunks : {200, 40}) {
        const std::string name = std::to_string(chunks) + " text chunks";
        const std::string bytes = testimages::pngWithTextChunks(chunks);
        std::shared_ptr<const Image> image;
        const auto heap = heapUseOf([&] { image = Image::fromData(bytes); });
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), (ui::Size{1, 1})) << name;
        EXPECT_EQ(image->pixel(0, 0), (Pixel{0, 0, 255, 128})) << name;
        if (heap) {
            EXPECT_LT(heap->peak, 64 << 20) << name;
            EXPECT_LT(heap->allocated, 1 << 20) << name;
        }
    }
}

TEST(Images, PngOfEveryColourTypeAndDepthBecomesRGBA) {
    struct Case {
        const char* name;
        testimages::PngSpec spec;
        std::vector<Pixel> pixels;  // the first row, left to right
    };
    const Case cases[] = {
        {"grey", {.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .rows = "\x40\xC0"},
         {{64, 64, 64, 255}, {192, 192, 192, 255}}},
        {"grey, 1 bit", {.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1, .rows = "\x80"},
         {{255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey with a transparent value",
         {.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .rows = "\x40\xC0",
          .transparency = std::string("\x00\x40", 2)},
         {{64, 64, 64, 0}, {192, 192, 192, 255}}},
        {"grey and alpha", {.width = 1, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .rows = "\x40\x80"},
         {{64, 64, 64, 128}}},
        {"RGB, 16 bits",
         {.width = 1, .height = 1, .colourType = PNG_COLOR_TYPE_RGB, .bitDepth = 16, .rows = "\x12\x34\x56\x78\x9A\xBC"},
         {{0x12, 0x56, 0x9A, 255}}},
        {"palette with transparency",
         {.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_PALETTE, .rows = std::string("\x00\x01", 2),
          .palette = "\x0A\x14\x1E\x28\x32\x3C", .transparency = "\x80"},
         {{10, 20, 30, 128}, {40, 50, 60, 255}}},
    };
    for (const auto& c : cases) {
        auto image = Image::fromData(testimages::writePng(c.spec));
        ASSERT_TRUE(image) << c.name;
        for (size_t x = 0; x < c.pixels.size(); ++x) EXPECT_EQ(image->pixel(int(x), 0), c.pixels[x]) << c.name;
    }

    // Interlaced rows are refined pass by pass into the same picture.
    auto rgba = testimages::testPixels(9, 7);
    auto interlaced = Image::fromData(testimages::writePng(
        {.width = 9, .height = 7, .colourType = PNG_COLOR_TYPE_RGBA, .interlaced = true, .rows = {rgba.begin(), rgba.end()}}));
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(interlaced->pixels(), rgba);
}

// The densest files real encoders write still decode: a blank 1-bit PNG deflates to about 1000:1,
// near the format's limit of 1032:1, and a flat JPEG spends a few bits on each block. Up to 16 MB of
// pixels (2048 × 2048) a file may be as small as it likes; beyond that it needs a byte for each 16 KB.
TEST(Images, HighlyCompressedImagesStillDecode) {
    const auto blankPng = [](int side) {
        return testimages::writePng({.width = side, .height = side, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1,
                                     .rows = std::string(size_t(side) * size_t(side) / 8, '\0')});
    };
    for (int side : {512, 2048}) {
        auto blank = Image::fromData(blankPng(side));
        ASSERT_TRUE(blank) << side;
        EXPECT_EQ(blank->pixel(side - 1, side - 1), (Pixel{0, 0, 0, 255})) << side;
    }
    // Valid, yet under 4 KB that would take 64 MB of pixels: beyond what its size allows.
    const std::string huge = blankPng(4096);
    ASSERT_LT(huge.size(), 4096u);
    EXPECT_FALSE(Image::fromData(huge));

    auto flat = Image::fromData(testimages::writeJpeg(1024, 1024, 1, JCS_GRAYSCALE, std::string(1024 * 1024, '\x80')));
    ASSERT_TRUE(flat);
    EXPECT_NEAR(flat->pixel(1023, 1023)[0], 128, 3);
}

// Rows of `width` pixels in horizontal bands, each so many rows of one pixel value.
std::string bands(int width, std::initializer_list<std::pair<int, std::string>> bandsFromTop) {
    std::string rows;
    for (const auto& [height, pixel] : bandsFromTop) {
        std::string row;
        for (int x = 0; x < width; ++x) row += pixel;
        for (int y = 0; y < height; ++y) rows += row;
    }
    return rows;
}

// Flat pictures as asset optimizers write them at their default settings, a few hundred bytes for
// megabytes of pixels, decode to the pixels of the same pictures saved plainly. Each fixture in
// optimized/ is its original below, written by testimages::writePng, after
// `optipng -quiet NAME-optipng.png` (optipng 0.7.7) or `zopflipng ORIGINAL.png NAME-zopflipng.png`
// (zopfli 1.0.3), both from Debian.
TEST(Images, OptimizedFlatPicturesDecodeAsTheirOriginals) {
    using testimages::PngSpec;
    const std::string clear(4, '\0');
    const PngSpec banner{.width = 1920, .height = 600, .colourType = PNG_COLOR_TYPE_RGB,
                         .rows = bands(1920, {{600, "\xE3\x1B\x23"}})};
    const PngSpec overlay{.width = 3000, .height = 1000, .colourType = PNG_COLOR_TYPE_RGBA,
                          .rows = bands(3000, {{760, clear}, {240, std::string("\0\0\0\x80", 4)}})};
    const PngSpec twoTone{.width = 3000, .height = 1000, .colourType = PNG_COLOR_TYPE_RGB,
                          .rows = bands(3000, {{800, "\xF5\xF0\xE6"}, {200, "\x1E\x3A\x5F"}})};
    const PngSpec swatch{.width = 1500, .height = 1500, .colourType = PNG_COLOR_TYPE_RGB,
                         .rows = bands(1500, {{1500, "\x2E\x8B\x57"}})};
    const PngSpec transparent{.width = 1000, .height = 1000, .colourType = PNG_COLOR_TYPE_RGBA,
                              .rows = bands(1000, {{1000, clear}})};
    const PngSpec whiteTile{.width = 2000, .height = 2000, .colourType = PNG_COLOR_TYPE_RGB,
                            .rows = bands(2000, {{2000, "\xFF\xFF\xFF"}})};
    // Black at one bit per pixel, as image tools save a monochrome picture: 207 bytes.
    const PngSpec black{.width = 1024, .height = 1024, .colourType = PNG_COLOR_TYPE_GRAY,
                        .rows = std::string(1024 * 1024, '\0')};
    const std::string blackOneBit = testimages::writePng({.width = 1024, .height = 1024, .colourType = PNG_COLOR_TYPE_GRAY,
                                                          .bitDepth = 1, .rows = std::string(1024 * 128, '\0')});

    struct Case {
        std::string name;
        std::string bytes;
        const PngSpec& original;
    };
    const auto optimized = [](const std::string& file, const PngSpec& original) {
        return Case{file, fixture("optimized/" + file), original};
    };
    const Case cases[] = {
        optimized("red-banner-optipng.png", banner),
        optimized("overlay-bar-optipng.png", overlay),
        optimized("overlay-bar-zopflipng.png", overlay),
        optimized("two-tone-zopflipng.png", twoTone),
        optimized("swatch-zopflipng.png", swatch),
        optimized("transparent-zopflipng.png", transparent),
        optimized("white-tile-optipng.png", whiteTile),
        {"black, 1 bit", blackOneBit, black},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        const auto original = Image::fromData(testimages::writePng(c.original));
        ASSERT_TRUE(original) << c.name;
        const auto image = Image::fromData(c.bytes);
        ASSERT_TRUE(image) << c.name << ", " << c.bytes.size() << " bytes";
        EXPECT_EQ(image->size(), original->size()) << c.name;
        EXPECT_TRUE(image->pixels() == original->pixels()) << c.name;
    }
}

TEST(Images, GreyAndCMYKJpegsBecomeRGBA) {
    auto grey = Image::fromData(testimages::writeJpeg(8, 8, 1, JCS_GRAYSCALE, std::string(64, '\x80')));
    ASSERT_TRUE(grey);
    auto p = grey->pixel(3, 3);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    EXPECT_EQ(p[3], 255);

    // Written with an Adobe marker, so the inks count as inverted (255 is no ink): red is full magenta and yellow.
    std::string red;
    for (int i = 0; i < 64; ++i) red += std::string("\xFF\x00\x00\xFF", 4);
    auto cmyk = Image::fromData(testimages::writeJpeg(8, 8, 4, JCS_CMYK, red));
    ASSERT_TRUE(cmyk);
    p = cmyk->pixel(3, 3);
    EXPECT_GT(p[0], 240);
    EXPECT_LT(p[1], 15);
    EXPECT_LT(p[2], 15);
    EXPECT_EQ(p[3], 255);
}

TEST(Images, NamedFindsTheFileWithOrWithoutExtensionAndScaleVariants) {
    TempBundle dir;
    dir.write("ic_cart.png", encodePng(4, 4));
    dir.write("ic_star@3x.png", encodePng(9, 6));
    dir.write("broken.png", "garbage");
    std::ofstream(dir.root / "outside.png", std::ios::binary) << encodePng(1, 1);
    ui::Bundle bundle(dir.path);

    struct Case {
        const char* name;
        bool found;
        ui::Size size;
    };
    const Case cases[] = {
        {"ic_cart", true, {4, 4}},
        {"ic_cart.png", true, {4, 4}},
        {"ic_star", true, {3, 2}},
        {"ic_missing", false, {}},
        {"broken", false, {}},
        {"", false, {}},
        {"../outside", false, {}},
    };
    for (const auto& c : cases) {
        auto image = Image::named(c.name, bundle);
        ASSERT_EQ(image != nullptr, c.found) << c.name;
        if (image) {
            EXPECT_EQ(image->size(), c.size) << c.name;
            EXPECT_EQ(image->name(), c.name);
        }
    }
}

TEST(Images, BundlesAreFoundBesideTheProgramOrWhereTheEnvironmentSays) {
    EXPECT_EQ(ui::Bundle::module().bundlePath().filename(), "Quelvo.bundle");
    EXPECT_EQ(ui::Bundle::main().bundlePath().filename(), "Host.bundle");
    EXPECT_TRUE(Image::named("ic_arrow_left", ui::Bundle::module()));
    EXPECT_TRUE(Image::named("ic_plus_booking"));  // the main bundle by default
    EXPECT_FALSE(Image::named("ic_arrow_left")) << "the host's bundle does not hold the module's images";
    EXPECT_TRUE(ui::Bundle::module().path("ic_arrow_left", "png"));
    EXPECT_FALSE(ui::Bundle::module().path("ic_arrow_left", "jpg"));

    TempBundle other;
    other.write("ic_arrow_left.png", encodePng(2, 2));
    ui::Bundle::module().setBundlePath(other.path);
    EXPECT_EQ(Image::named("ic_arrow_left", ui::Bundle::module())->size(), (ui::Size{2, 2}));
    ui::Bundle::module().setBundlePath({});
    EXPECT_EQ(ui::Bundle::module().bundlePath().filename(), "Quelvo.bundle");

    setenv("QUELVO_RESOURCES", other.path.c_str(), 1);
    EXPECT_EQ(ui::Bundle::resourcesDirectory(), other.path);
    unsetenv("QUELVO_RESOURCES");
    auto found = ui::Bundle::resourcesDirectory();
    EXPECT_EQ(found.parent_path().filename() / found.filename(), std::filesystem::path("share/quelvo"));
    EXPECT_TRUE(std::filesystem::is_directory(found / "Quelvo.bundle")) << found;
}

TEST(Images, TemplateImagesAreDrawnInTheTintColour) {
    auto original = std::make_shared<const Image>(2, 1, std::vector<uint8_t>{10, 20, 30, 255, 10, 20, 30, 128});
    auto view = std::make_shared<ui::ImageView>(original);
    view->setTintColor(ui::Color::red());
    EXPECT_EQ(view->displayedImage(), original) << "an ordinary image is drawn as it is";

    view->setImage(original->withRenderingMode(Image::RenderingMode::alwaysTemplate));
    auto drawn = view->displayedImage();
    EXPECT_EQ(drawn->pixel(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(drawn->pixel(1, 0), (std::array<uint8_t, 4>{255, 0, 0, 128})) << "the image's alpha is kept";
    EXPECT_EQ(original->renderingMode(), Image::RenderingMode::automatic) << "the original is untouched";

    // The tint comes from an ancestor when the view sets none.
    auto parent = std::make_shared<ui::View>();
    parent->setTintColor(ui::Color::blue());
    view->setTintColor(nullptr);
    parent->addSubview(view);
    EXPECT_EQ(view->displayedImage()->pixel(0, 0), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST(Images, ImageViewTakesItsNaturalSizeFromTheImage) {
    auto view = std::make_shared<ui::ImageView>();
    EXPECT_EQ(view->intrinsicContentSize(), (ui::Size{ui::View::noIntrinsicMetric, ui::View::noIntrinsicMetric}));
    EXPECT_FALSE(view->isUserInteractionEnabled());
    view->setImage(std::make_shared<const Image>(ui::Size{24, 12}, 3));
    EXPECT_EQ(view->intrinsicContentSize(), (ui::Size{24, 12}));
    EXPECT_TRUE(std::make_shared<const Image>()->size() == (ui::Size{}));
}

}  // namespace
