/*
 * Tests the AdsView promotion strip placed on HomeFixture's screen. Each test gets a new carousel,
 * whose didSelectBanner records every reported banner in tapped. setup and setupUIForBooking take
 * effect only on a later turn, so tests call settle before they count items. The tests also cover
 * what a reused BannerCell shows, and an AdsView built from a nib archive or a default Coder.
 */
#include "HomeFixture.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "Quelvo/ViewControllers/Home/Views/BannerCell.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ClassRegistry.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Nib.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace home_test {
namespace {

using quelvo::AdsView;
using quelvo::BannerData;

// Banner i gets ID i and a name and image address unique to i, so compared banners differ. A count
// of 0 gives an empty list.
std::vector<BannerData> banners(int count) {
    std::vector<BannerData> list;
    for (int i = 1; i <= count; ++i) {
        BannerData banner;
        banner.ID = i;
        banner.Name = "Khuyến mãi " + std::to_string(i);
        banner.LinkTo = "https://uat.quelvo.example/promo/" + std::to_string(i);
        banner.ImageUrl = "https://uat.quelvo.example/static/banner-" + std::to_string(i) + ".png";
        list.push_back(banner);
    }
    return list;
}

// Reads the underline of the first attributed run. It is nullopt when there is no attributed text
// or no runs, so a plain title passes the EXPECT_NE check.
std::optional<ui::UnderlineStyle> underline(const ui::Label& label) {
    auto text = label.attributedText();
    if (!text || text->runs().empty()) return std::nullopt;
    return text->runs().front().attributes.underlineStyle;
}

class BannerCarousel : public HomeFixture {
protected:
    // A fixture member, so each test builds its own view.
    std::shared_ptr<AdsView> carousel = std::make_shared<AdsView>();
    std::vector<std::optional<BannerData>> tapped;

    void SetUp() override {
        HomeFixture::SetUp();
        // Records nullopt selections too, so a tap that reports no banner still shows up in
        // tapped.
        carousel->didSelectBanner = [this](const std::optional<BannerData>& banner) { tapped.push_back(banner); };
    }
};

TEST_F(BannerCarousel, TitleStripAndFillsOnALaterTurn) {
    place(carousel, {10, 100, 355, 160});
    auto& title = *carousel->labelTitle();
    EXPECT_EQ(title.text(), "Chương trình ưu đãi");
    EXPECT_EQ(title.textColor(), quelvo::Colors::mainColor());
    EXPECT_EQ(title.font(), ui::Font::systemFont(14, ui::Font::Weight::bold));
    EXPECT_EQ(underline(title), ui::UnderlineStyle::single);
    // The list takes 100 of the 160 points of height, and the title strip sits above it.
    EXPECT_EQ(carousel->collectionView()->frame().height(), 100);

    carousel->setup(banners(3));
    // Right after setup the list is still empty; the banners arrive only after settle.
    EXPECT_EQ(items(*carousel->collectionView()), 0) << "not in the same turn";
    settle();
    ASSERT_EQ(items(*carousel->collectionView()), 3);
    auto first = std::dynamic_pointer_cast<quelvo::BannerCell>(carousel->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    // The expected cell is 345 by 80 inside the 355-wide strip.
    EXPECT_EQ(first->frame().size, (ui::Size{345, 80}));
    EXPECT_EQ(first->productImageView()->frame().width(), 325) << "inset by 10 on each side";

    carousel->setup(banners(2));
    carousel->setup({});
    settle();
    // Two fills before one settle leave only the last, an empty list.
    EXPECT_EQ(items(*carousel->collectionView()), 0) << "the last fill wins";
    // With no items, selecting item 0 fails and reports nothing.
    EXPECT_FALSE(ui::testing::selectItem(driver, carousel->collectionView(), {0, 0}));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(BannerCarousel, BookingTitleIsBlackPlainAndStays) {
    place(carousel, {10, 100, 355, 160});
    carousel->setupUIForBooking(banners(2), "Ưu đãi");
    // The booking title also waits for the next turn; until then the default title shows.
    EXPECT_EQ(carousel->labelTitle()->text(), "Chương trình ưu đãi");
    settle();
    auto& title = *carousel->labelTitle();
    EXPECT_EQ(title.text(), "Ưu đãi");
    EXPECT_EQ(title.textColor(), quelvo::Colors::black());
    EXPECT_NE(underline(title), ui::UnderlineStyle::single);
    EXPECT_EQ(title.font(), ui::Font::systemFont(14, ui::Font::Weight::bold));
    EXPECT_EQ(items(*carousel->collectionView()), 2);

    carousel->setup(banners(1));
    settle();
    // A later plain setup keeps the booking title that was set earlier.
    EXPECT_EQ(carousel->labelTitle()->text(), "Ưu đãi");
}

TEST_F(BannerCarousel, TapReportsThatBannerAndTheStripOnlyMovesSideways) {
    place(carousel, {10, 100, 355, 160});
    carousel->setup(banners(4));
    settle();
    ASSERT_TRUE(ui::testing::selectItem(driver, carousel->collectionView(), {2, 0}));
    ASSERT_EQ(tapped.size(), 1u);
    // Item 2 is the third banner, the one with ID 3.
    EXPECT_EQ(tapped[0], banners(4)[2]);

    auto strip = carousel->collectionView();
    strip->setContentOffset({0, 0});
    // A purely vertical drag does not move the strip.
    ui::testing::scroll(driver, strip, {0, 60});
    EXPECT_EQ(strip->contentOffset(), (ui::Point{0, 0}));
    // Of a diagonal drag only the horizontal part is kept.
    ASSERT_TRUE(ui::testing::scroll(driver, strip, {100, 40}));
    EXPECT_EQ(strip->contentOffset(), (ui::Point{100, 0})) << "rests where the drag ends, between banners";
    settle();
    EXPECT_EQ(strip->contentOffset(), (ui::Point{100, 0})) << "never moves by itself";
}

TEST_F(BannerCarousel, ReusedCellDropsThePictureOfItsEarlierBanner) {
    place(carousel, {10, 100, 355, 160});
    auto list = banners(1);
    carousel->setup(list);
    settle();
    settle();  // the cell comes with the layout that ends the first; its picture then loads
    auto cell = std::dynamic_pointer_cast<quelvo::BannerCell>(carousel->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    ASSERT_NE(cell->productImageView()->image(), nullptr);
    // An empty name marks an image that was downloaded rather than a named asset.
    EXPECT_EQ(cell->productImageView()->image()->name(), "") << "the downloaded picture";

    // A banner whose picture is still on its way, then the same cell for a banner without one.
    BannerData slow = list[0];
    slow.ImageUrl = "https://uat.quelvo.example/static/banner-2.png?reused";  // cached by no other test
    cell->prepareForReuse();
    cell->bindDataProduct(slow);
    // While the slow image is loading, the placeholder shows.
    EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png");
    cell->prepareForReuse();
    // prepareForReuse clears the image outright instead of leaving the last one.
    EXPECT_EQ(cell->productImageView()->image(), nullptr) << "emptied for reuse";
    cell->bindDataProduct(BannerData{});
    settle();
    // After settle the slow image has had time to arrive, yet the placeholder stays. The late
    // download does not overwrite a cell that was bound again.
    EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png") << "the placeholder, not the late picture";
}

TEST_F(BannerCarousel, MadeFromAnArchiveWorksAsInCode) {
    // The class is registered before instantiating, so the archive's AdsView entry builds this
    // class. It is unregistered right after, so later tests do not find it.
    ui::ClassRegistry::registerClass<AdsView>("AdsView", "View");
    ui::Bundle bundle{std::filesystem::path(QUELVO_TESTS_DIR) / "home" / "Home.bundle"};
    auto objects = ui::Nib("Promotions", &bundle).instantiate();
    ui::ClassRegistry::unregisterClass("AdsView");
    ASSERT_EQ(objects.size(), 1u);
    auto root = place(objects[0], {0, 0, 375, 400});
    ASSERT_EQ(root->subviews().size(), 1u);
    auto archived = std::dynamic_pointer_cast<AdsView>(root->subviews()[0]);
    ASSERT_TRUE(archived);
    EXPECT_TRUE(driver.findByText("Chương trình ưu đãi"));
    archived->didSelectBanner = [this](const std::optional<BannerData>& banner) { tapped.push_back(banner); };
    archived->setupUIForBooking(banners(2), "Điểm đến phổ biến");
    settle();
    EXPECT_TRUE(driver.findByText("Điểm đến phổ biến"));
    // The carousel's place within the 400-high root comes from the archive.
    EXPECT_EQ(archived->frame().minY(), 100);
    ASSERT_TRUE(ui::testing::selectItem(driver, archived->collectionView(), {1, 0}));
    ASSERT_EQ(tapped.size(), 1u);
    // Item 1 is the second banner, ID 2.
    EXPECT_EQ(tapped[0]->ID, 2);

    ui::Coder coder;
    auto decoded = coder.decode<AdsView>();
    EXPECT_EQ(decoded->labelTitle()->text(), "Chương trình ưu đãi");
    // Decoding from an empty Coder still gives the default title, with the list attached as a
    // subview, as when built in code.
    EXPECT_EQ(decoded->collectionView()->superview(), decoded);
}

}  // namespace
}  // namespace home_test
