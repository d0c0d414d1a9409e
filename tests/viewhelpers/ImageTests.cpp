/*
 * Tests the module's image helpers. getImage finds pictures by name in the module or host bundle.
 * loadImage shows a placeholder at once, then fills an image view from a test server or from a
 * cache that lasts for the whole process. changeToColor tints a view's image. The ImagesByURL
 * fixture gives every test its own query suffix, so entries cached by earlier tests never answer
 * its requests, and it counts server requests by path prefix. Tests run the main loop until
 * downloads finish, then check what the view shows, what the cache holds and how many requests
 * reached the server.
 */
#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "Quelvo/ViewControllers/Cart/Views/CartCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/BannerCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleCell.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderCell.hpp"
#include "devserver/lib/ShopImage.hpp"
#include "platform/foundation/Cache.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/ui/Bundle.hpp"
#include "tests/support/TestImages.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using quelvo::getImage;
using quelvo::imageCacheQuelvo;
using quelvo::loadImage;

// Every image the module and the host app ask for by name, with the bundle it is looked up in.
TEST(ImagesByName, EveryNameTheScreensUseIsInItsBundle) {
    // When hostBundle is true the name is looked up with a null bundle, which getImage treats as
    // the host app's bundle, as the next test shows.
    struct Entry {
        const char* name;
        bool hostBundle;
    };
    // Some names carry .png and some do not, and img_empty appears in both forms; each form must
    // resolve on its own.
    const std::vector<Entry> names = {
        {"bg_blue_color", false},       {"bg_bottom_bar", false},
        {"bg_button", false},           {"bg_button_authenticate", false},
        {"ic_arrow_left", false},       {"ic_buy_item_focus", false},
        {"ic_card", false},             {"ic_cart_order", false},
        {"ic_cart_white", false},       {"ic_close", false},
        {"ic_close_white", false},      {"ic_cu.png", false},
        {"ic_gift", false},             {"ic_gold.png", false},
        {"ic_info", false},             {"ic_location", false},
        {"ic_logo_blur", false},        {"ic_love_red", false},
        {"ic_minus_booking", false},    {"ic_minus_booking_blue", false},
        {"ic_non_select", false},       {"ic_open_banking", false},
        {"ic_payment_cod", false},      {"ic_payment_result", false},
        {"ic_personal_avatar_male", false}, {"ic_personal_forcus", false},
        {"ic_plus", false},             {"ic_plus_booking", false},
        {"ic_plus_booking_blue", false}, {"ic_promos", false},
        {"ic_right_arrow_main", false}, {"ic_selected", false},
        {"ic_shipping1", false},        {"ic_silver.png", false},
        {"ic_yourcart", false},         {"icon_search", false},
        {"img_empty", false},           {"img_empty.png", false},
        {"logo_white_notagline", false}, {"vrk_logo_payment2", false},
        {"ic_radio_check_button_booking", true}, {"ic_radio_un_check_button_booking", true},
    };
    for (const auto& entry : names) {
        const ui::Bundle* bundle = entry.hostBundle ? nullptr : &ui::Bundle::module();
        auto image = getImage(ui::Image(), entry.name, bundle);
        // The ASSERT stops at the first name that does not resolve, and the message names it.
        ASSERT_TRUE(image) << entry.name;
        EXPECT_GT(image->size().width, 0) << entry.name;
        EXPECT_FALSE(image->pixels().empty()) << entry.name;
    }
}

TEST(ImagesByName, LooksInTheGivenBundleWithOrWithoutExtension) {
    auto& module = ui::Bundle::module();
    auto bare = getImage(ui::Image(), "img_empty", &module);
    auto withExtension = getImage(ui::Image(), "img_empty.png", &module);
    ASSERT_TRUE(bare && withExtension);
    // The bare name and the name with its extension resolve to the same pixels.
    EXPECT_EQ(bare->pixels(), withExtension->pixels());
    // A name the bundle does not hold gives an empty result, not an error.
    EXPECT_FALSE(getImage(ui::Image(), "ic_not_drawn", &module));
    EXPECT_FALSE(getImage(ui::Image(), "bg_button", nullptr)) << "no bundle means the host's";
    EXPECT_TRUE(getImage(ui::Image(), "ic_radio_check_button_booking", nullptr));
}

// Images by URL, from the test server. The cache lasts for the process, so each test asks for
// pictures of its own, under a query of its own when the tests run again in the same process.
class ImagesByURL : public testsupport::ServerTest {
protected:
    // Puts run after the path, so every URL of one test ends in ?run=N, and any extra query parts
    // must begin with &.
    std::string url(const std::string& path) const { return "https://uat.quelvo.example" + path + run; }
    // Counts log entries whose target starts with path, since rfind at position 0 is a prefix
    // test. The run query and any extra query parts therefore still count under the same path.
    size_t requestsFor(const std::string& path) {
        auto log = server().requestLog();
        return std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.target.rfind(path, 0) == 0; });
    }
    // Each loadImage call shows this first. Tests compare view->image() with it by pointer to tell
    // the placeholder from a downloaded picture.
    std::shared_ptr<const ui::Image> placeholder = getImage(ui::Image(), "img_empty.png", &ui::Bundle::module());
    std::shared_ptr<ui::ImageView> view = std::make_shared<ui::ImageView>();
    // Each fixture object increments the shared counter, which starts at zero, so the first test
    // gets ?run=1, the next ?run=2, and so on.
    const std::string run = "?run=" + std::to_string(++runs);
    static inline int runs = 0;
};

TEST_F(ImagesByURL, ASecondCallShowsTheCachedImageAtOnceWithoutARequest) {
    const std::string path = "/static/product-101.png";
    loadImage(*view, url(path), placeholder);
    // Nothing is cached yet, so the placeholder appears at once and the download waits for the
    // loop.
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    auto downloaded = view->image();
    ASSERT_NE(downloaded, placeholder);
    // The view shows the very object the cache holds under the full URL text.
    EXPECT_EQ(downloaded, imageCacheQuelvo().object(url(path)));
    EXPECT_EQ(requestsFor(path), 1u);

    auto other = std::make_shared<ui::ImageView>();
    loadImage(*other, url(path), placeholder);
    // A cache hit is shown at once, before the loop turns.
    EXPECT_EQ(other->image(), downloaded) << "in the same turn";
    loop().runUntilIdle();
    EXPECT_EQ(requestsFor(path), 1u);

    // Adding ? gives a new key such as …/product-101.png?run=1?, which misses the cache and sends
    // a second request under the same path.
    loadImage(*other, url(path) + "?", placeholder);
    EXPECT_EQ(other->image(), placeholder) << "another text is another entry";
    loop().runUntilIdle();
    EXPECT_EQ(requestsFor(path), 2u);
}

TEST_F(ImagesByURL, ALateDownloadForAnOlderRequestIsCachedButNotShown) {
    const std::string slow = "/static/product-102.png", fast = "/static/product-103.png";
    // Delays the first picture by 400 ms, so its answer arrives after the second one.
    server().injectFault(slow, {.status = {}, .body = {}, .delay = std::chrono::milliseconds(400)});
    loadImage(*view, url(slow), placeholder);
    // This call replaces the first one on the same view, so only its answer may be shown.
    loadImage(*view, url(fast), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());

    // Both downloads finished and were cached, including the slow one that is no longer shown.
    auto slowImage = imageCacheQuelvo().object(url(slow));
    auto fastImage = imageCacheQuelvo().object(url(fast));
    ASSERT_TRUE(slowImage && fastImage);
    EXPECT_EQ(view->image(), fastImage);

    // The same holds when the later request was answered from the cache or not fetched at all.
    server().injectFault("/static/product-104.png", {.status = {}, .body = {}, .delay = std::chrono::milliseconds(200)});
    loadImage(*view, url("/static/product-104.png"), placeholder);
    // An empty text starts no download and shows the placeholder at once. It still replaces the
    // pending delayed request.
    loadImage(*view, "", placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_EQ(view->image(), placeholder);
    EXPECT_TRUE(imageCacheQuelvo().object(url("/static/product-104.png")));
}

TEST_F(ImagesByURL, ABodyThatIsNoImageLeavesThePlaceholderAndIsNotCached) {
    const std::string path = "/static/product-105.png";
    // A 404 with an HTML body cannot be decoded as an image.
    server().injectFault(path, {.status = 404, .body = "<html><body>Not found</body></html>"});
    loadImage(*view, url(path), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_EQ(view->image(), placeholder);
    EXPECT_FALSE(imageCacheQuelvo().object(url(path)));

    // After clearFaults the server serves the real picture, which now reaches the view.
    server().clearFaults();
    loadImage(*view, url(path), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_NE(view->image(), placeholder);
    EXPECT_EQ(requestsFor(path), 2u) << "nothing was cached the first time";
}

TEST_F(ImagesByURL, AnOversizedDownloadIsDroppedAndPrinted) {
    const std::string path = "/static/product-201.png";
    // A real picture padded past the cap: decodable, so only the cap keeps it out.
    std::string body = devserver::shopImagePNG(path);
    // Pads with zero bytes to one byte past quelvo::maxImageDownloadBytes. The ASSERT below
    // confirms that the padded data still decodes.
    body.resize(quelvo::maxImageDownloadBytes + 1, '\0');
    ASSERT_TRUE(ui::Image::fromData(body));
    server().injectFault(path, {.status = 200, .body = body});
    // Captures console output so the single line printed about the dropped download can be
    // counted.
    foundation::Console::Capture console;
    loadImage(*view, url(path), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_EQ(view->image(), placeholder);
    EXPECT_FALSE(imageCacheQuelvo().object(url(path)));
    EXPECT_EQ(console.lines().size(), 1u) << console.text();
}

// A picture the memory budget holds several of, as a gradient of products would each fill it:
// 2048 × 2048 pixels of one grey, 16 MB decoded from a file of a few hundred bytes.
std::string pictureOf16MB() {
    // At one bit per pixel the rows take 2048 × 2048 / 8 bytes, all zero. The 16 MB decoded size
    // named above, spread over 2048 × 2048 pixels, comes to 4 bytes per pixel.
    return testimages::writePng({.width = 2048, .height = 2048, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1,
                                 .rows = std::string(2048 * 2048 / 8, '\0')});
}

// Pictures shown one after another would otherwise stay in memory for the life of the process.
TEST_F(ImagesByURL, PastTheMemoryBudgetThePicturesUsedLeastRecentlyAreLetGo) {
    // The URLs below differ only by &n=, so each n is its own cache entry while all of them count
    // as requests for one path.
    const std::string path = "/static/flat.png";
    server().injectFault(path, {.status = 200, .body = pictureOf16MB()});
    // Returns whether the picture appeared at once, that is, whether it came from the cache.
    auto show = [&](int n) {
        loadImage(*view, url(path) + "&n=" + std::to_string(n), placeholder);
        return view->image() != placeholder;
    };
    auto& cache = imageCacheQuelvo();
    // Seven new pictures in turn: each misses the cache, shows the placeholder, then arrives once
    // the loop runs.
    for (int n = 1; n <= 7; ++n) {
        ASSERT_FALSE(show(n)) << n;
        ASSERT_TRUE(loop().runUntilIdle());
        ASSERT_NE(view->image(), placeholder) << n;
    }
    EXPECT_EQ(cache.count(), 7u) << "seven of them fit";
    // Showing 1 again is a cache hit and makes it the most recently used entry, so 2 becomes the
    // oldest.
    EXPECT_TRUE(show(1)) << "the first, used again, is now the most recent";
    // Pictures 8, 9 and 10 each need room. With seven entries fitting, they push out the least
    // recently used, 2, 3 and 4 in turn, and leave 5 to 10 plus 1.
    for (int n = 8; n <= 10; ++n) {
        ASSERT_FALSE(show(n)) << n;
        ASSERT_TRUE(loop().runUntilIdle());
        EXPECT_NE(view->image(), placeholder) << n << ": shown";
        EXPECT_LE(cache.totalCost(), foundation::cacheMemoryBudget) << n;
    }
    // Ten downloads in all: one per n, and none for the cache hit on 1.
    ASSERT_EQ(requestsFor(path), 10u);
    EXPECT_TRUE(show(10)) << "the newest comes from the cache";
    EXPECT_TRUE(show(1));
    // 2 misses the cache, so a new request follows, eleven in all.
    EXPECT_FALSE(show(2)) << "the oldest was let go";
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_NE(view->image(), placeholder);
    EXPECT_EQ(requestsFor(path), 11u) << "it was downloaded again";
    EXPECT_LE(cache.totalCost(), foundation::cacheMemoryBudget);
}

TEST_F(ImagesByURL, APictureLargerThanTheWholeBudgetIsShownButNotKept) {
    const std::string path = "/static/huge.png";
    // 6000 × 6000 of one grey: 144 MB decoded, from a file large enough for the decoder to accept.
    server().injectFault(path, {.status = 200, .body = testimages::writePng({.width = 6000, .height = 6000,
                                                                              .colourType = PNG_COLOR_TYPE_GRAY,
                                                                              .rows = std::string(6000 * 6000, '\x40')})});
    // Caches an ordinary picture first, so the test can check that the huge one pushes nothing
    // out.
    loadImage(*view, url("/static/product-101.png"), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    loadImage(*view, url(path), placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->pixelWidth(), 6000) << "shown";
    // At the 4 bytes per pixel above, 6000 × 6000 comes to 144 MB, more than the whole budget. The
    // picture is therefore shown but not stored.
    EXPECT_FALSE(imageCacheQuelvo().object(url(path))) << "not kept";
    EXPECT_TRUE(imageCacheQuelvo().object(url("/static/product-101.png"))) << "nor did it push out what was kept";
}

TEST_F(ImagesByURL, OnlyHttpAndHttpsAreFetched) {
    const std::string origin = "uat.quelvo.example/static/product-202.png";
    // An empty text, plain words, ftp, file, scheme-relative, host-less and a text with a space:
    // none of these may start a download.
    const std::vector<std::string> texts = {"", "not a url", "ftp://" + origin, "file:///etc/hostname",
                                            "//" + origin, "https://", "https://" + origin + " x"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        loadImage(*view, text, placeholder);
        EXPECT_EQ(view->image(), placeholder);
        // Checked right after each call and before the loop runs, so any request that had started
        // would still be in flight and counted.
        EXPECT_EQ(loop().externalWorkInFlight(), 0) << "nothing started";
    }
    loop().runUntilIdle();
    EXPECT_TRUE(server().requestLog().empty());

    // An upper-case scheme with the run suffix must be fetched just as https is.
    loadImage(*view, "HTTPS://" + origin + run, placeholder);
    ASSERT_TRUE(loop().runUntilIdle());
    EXPECT_NE(view->image(), placeholder) << "the scheme's case does not matter";
}

// A cell that shows a picture by URL, as its list binds it to content naming a picture or none.
struct PictureCell {
    // Binds the wrapped cell to content naming this URL, or to none.
    std::function<void(const std::optional<std::string>&)> bind;
    std::function<void()> prepareForReuse;
    // The cell's product image view, read after each bind to see what it shows.
    std::shared_ptr<ui::ImageView> picture;
};

template <typename Cell>
PictureCell pictureCell(std::function<void(Cell&, const std::optional<std::string>&)> bind) {
    // Both closures capture the shared cell, so it lives as long as the PictureCell. Cell must
    // provide prepareForReuse and productImageView.
    auto cell = std::make_shared<Cell>();
    return {[cell, bind](const std::optional<std::string>& url) { bind(*cell, url); },
            [cell] { cell->prepareForReuse(); }, cell->productImageView()};
}

// A record with nothing set but its picture.
template <typename Record>
Record withPicture(std::optional<std::string> Record::*field, const std::optional<std::string>& url) {
    // Record must be default-constructible. field points to its optional-string member, which is
    // set through .*.
    Record record;
    record.*field = url;
    return record;
}

TEST_F(ImagesByURL, NoCellShowsThePictureOfWhatItShowedBefore) {
    using namespace quelvo;
    struct Case {
        const char* name;
        std::function<PictureCell()> make;
    };
    // Five cell types, each bound through the call its list uses. Product and best-seller rows use
    // Thumbnail, banners use ImageUrl, cart rows use bindData, and order cards use one order
    // detail.
    const Case cases[] = {
        {"product row", [] {
             return pictureCell<ProductCell>([](auto& cell, const auto& url) {
                 cell.bindDataProduct(withPicture(&ProductData::Thumbnail, url));
             });
         }},
        {"best seller", [] {
             return pictureCell<TopSaleCell>([](auto& cell, const auto& url) {
                 cell.bindDataProduct(withPicture(&ProductData::Thumbnail, url), 0);
             });
         }},
        {"banner", [] {
             return pictureCell<BannerCell>([](auto& cell, const auto& url) {
                 cell.bindDataProduct(withPicture(&BannerData::ImageUrl, url));
             });
         }},
        {"cart row", [] {
             return pictureCell<CartCell>([](auto& cell, const auto& url) {
                 cell.bindData(withPicture(&CartData::Thumbnail, url));
             });
         }},
        {"order card", [] {
             return pictureCell<MyOrderCell>([](auto& cell, const auto& url) {
                 OrderData order;
                 order.OrderDetails = std::vector{withPicture(&OrderDetail::Thumbnail, url)};
                 cell.bindData(order, OrderType::successed());
             });
         }},
    };
    // The next content has no picture, or one that is never fetched.
    const std::optional<std::string> nextPictures[] = {std::nullopt, "not a url"};
    // Numbers each earlier URL with &N, so each of the twenty runs (five cells × two reuse modes ×
    // two next pictures) starts a download that no earlier run has cached.
    int downloads = 0;
    for (const auto& c : cases) {
        for (bool reused : {false, true}) {
            for (const auto& next : nextPictures) {
                SCOPED_TRACE(std::string(c.name) + (reused ? ", reused" : ", bound again") + ", next picture " +
                             next.value_or("none"));
                // On the first run this is …/product-101.png?run=N&1.
                const std::string earlier = url("/static/product-101.png") + "&" + std::to_string(++downloads);
                auto cell = c.make();
                cell.bind(earlier);
                loop().runOneTurn();  // the order card shows its order on a later turn
                // In the reused runs the cell is cleared between the two binds, as a list clears a
                // cell before handing it out again.
                if (reused) cell.prepareForReuse();
                cell.bind(next);
                // Waits until the earlier download has finished and been cached, so any late
                // delivery to the cell happens before the check.
                ASSERT_TRUE(waitFor([&] { return imageCacheQuelvo().object(earlier) != nullptr; }))
                    << "the earlier picture arrived";
                loop().runUntilIdle();
                const auto& shown = cell.picture->image();
                // An empty view reads as none and fails too. Only the placeholder passes.
                EXPECT_EQ(shown ? shown->name() : "none", "img_empty.png") << "the placeholder, not the late picture";
            }
        }
    }
}

TEST(ChangeToColor, RepaintsAnImageInOneColourAndLeavesAnEmptyViewAlone) {
    auto empty = std::make_shared<ui::ImageView>();
    // A view with no image gets neither an image nor a change of tint.
    quelvo::changeToColor(*empty, ui::Color::red());
    EXPECT_EQ(empty->image(), nullptr);
    EXPECT_EQ(empty->tintColor(), ui::Color::systemBlue()) << "no tint set without an image";

    auto icon = std::make_shared<ui::ImageView>(getImage(ui::Image(), "ic_info", &ui::Bundle::module()));
    quelvo::changeToColor(*icon, ui::Color::red());
    ASSERT_TRUE(icon->image());
    // changeToColor switches the image to template rendering and sets the tint, so the image is
    // drawn in the tint colour.
    EXPECT_EQ(icon->image()->renderingMode(), ui::Image::RenderingMode::alwaysTemplate);
    EXPECT_EQ(icon->tintColor(), ui::Color::red());
    auto shown = icon->displayedImage();
    ASSERT_TRUE(shown);
    // Samples a point a quarter of the way across and halfway down, inside the icon's drawn shape.
    // The channel checks expect the tint's colour with nonzero alpha.
    const auto inside = shown->pixel(shown->pixelWidth() / 4, shown->pixelHeight() / 2);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    EXPECT_GT(inside[3], 0);
}

}  // namespace
