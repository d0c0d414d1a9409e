#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
using ui::Image;

// A w×h picture: opaque red on the left half, half-transparent blue on the right.
std::vector<uint8_t> testPixels(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool left = x < w / 2;
            rgba.insert(rgba.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), uint8_t(left ? 255 : 128)});
        }
    return rgba;
}

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

std::string encodePng(int w, int h) {
    std::string out;
    auto rgba = testPixels(w, h);
    stbi_write_png_to_func(appendBytes, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

std::string encodeJpeg(int w, int h) {
    std::string out;
    auto rgba = testPixels(w, h);
    stbi_write_jpg_to_func(appendBytes, &out, w, h, 4, rgba.data(), 95);
    return out;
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
    EXPECT_EQ(png->pixel(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(png->pixel(5, 3), (std::array<uint8_t, 4>{0, 0, 255, 128}));
    EXPECT_EQ(png->pixel(6, 0), (std::array<uint8_t, 4>{})) << "outside the image";

    auto jpeg = Image::fromData(encodeJpeg(16, 8), 2);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), (ui::Size{8, 4})) << "points are pixels over the scale";
    EXPECT_GT(jpeg->pixel(1, 1)[0], 200);  // lossy, but still red
    EXPECT_EQ(jpeg->pixel(1, 1)[3], 255);

    std::string truncated = encodePng(6, 4);
    truncated.resize(truncated.size() / 2);
    std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    // A PNG header claiming 8000 × 8000 pixels, with nothing behind it.
    std::string huge = encodePng(1, 1);
    huge[16] = 0, huge[17] = 0, huge[18] = 0x1F, huge[19] = 0x40;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x1F, huge[23] = 0x40;
    const std::pair<const char*, std::string> refused[] = {
        {"empty", ""}, {"text", "not an image at all"}, {"truncated", truncated}, {"gif", gif}, {"huge", huge}};
    for (const auto& [name, bytes] : refused) EXPECT_EQ(Image::fromData(bytes), nullptr) << name;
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
